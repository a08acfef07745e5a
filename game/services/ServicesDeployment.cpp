/*
 * Turns the deployment JSON into a ServicesDeployment, checking every value on the way. Reader
 * looks up one member at a time and throws a ContentError that spells out the full key path at the
 * first problem. ReadServicesDeployment walks the ad accounts, then the privacy pages, then the
 * review page, so that order decides which of several bad keys is reported. The caller gets a
 * complete result or an exception, never a partly filled struct.
 */
#include "game/services/ServicesDeployment.h"

#include "engine/content/ContentError.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>

namespace game {

namespace {

using CharTest = std::function<bool(char)>;

bool IsLowerHex(char c) {
    // The cast matters: std::isdigit is undefined for a negative char, which a non-ASCII byte can
    // be.
    return std::isdigit(static_cast<unsigned char>(c)) != 0 || (c >= 'a' && c <= 'f');
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-';
}

// What a text setting must look like; length 0 takes any non-empty length.
struct TextFormat {
    std::size_t length;
    CharTest allowed;
    std::string_view description;
};

const TextFormat kAnyText{0, [](char) { return true; }, "a text"};
const TextFormat kChartboostAppId{24, IsLowerHex, "24 lowercase hexadecimal digits"};
const TextFormat kChartboostSignature{40, IsLowerHex, "40 lowercase hexadecimal digits"};
const TextFormat kAppLovinKey{86, IsKeyChar, "86 letters, digits and \"-\""};
const TextFormat kEngineAdsGameId{7, IsDigit, "7 decimal digits"};

// Lookup and checks share one convention: `key` is the path of the object being read and `name`
// the member wanted, for example "adAccounts.GooglePlay[1]" and "label".
class Reader {
public:
    [[noreturn]] static void Fail(const std::string& key, std::string_view problem) {
        throw engine::ContentError("deployment setting \"" + key + "\" " + std::string(problem));
    }

    // Returns a reference into the caller's document, which must outlive its use. An empty `key`
    // means the top level, so the path is then the bare name, without a leading dot.
    static const nlohmann::json& Member(const nlohmann::json& object, const std::string& key,
                                        std::string_view name) {
        const std::string full = key.empty() ? std::string(name) : key + "." + std::string(name);
        // A value that is no object counts as lacking the member: if "privacyPages" were a text,
        // the error would say that "privacyPages.game" is missing.
        if (!object.is_object() || !object.contains(name)) {
            Fail(full, "is missing");
        }
        return object.at(name);
    }

    static std::string Text(const nlohmann::json& object, const std::string& key,
                            std::string_view name, const TextFormat& format) {
        const std::string full = key + "." + std::string(name);
        const nlohmann::json& value = Member(object, key, name);
        if (!value.is_string()) {
            Fail(full, "must be a text");
        }
        std::string text = value.get<std::string>();
        // The length counts bytes, not characters. Length 0 still refuses an empty text.
        const bool lengthFits = format.length == 0 ? !text.empty() : text.size() == format.length;
        if (!lengthFits || !std::all_of(text.begin(), text.end(), format.allowed)) {
            Fail(full, "must be " + std::string(format.description));
        }
        return text;
    }

    static std::string WebAddress(const nlohmann::json& object, const std::string& key,
                                  std::string_view name) {
        std::string address = Text(object, key, name, kAnyText);
        // Just the beginning is compared, in lower case; the rest of the address is taken as it
        // stands.
        if (!address.starts_with("https://") && !address.starts_with("http://")) {
            Fail(key + "." + std::string(name), "must begin with https:// or http://");
        }
        return address;
    }
};

AdAccount ReadAccount(const nlohmann::json& account, const std::string& key, bool amazonStore) {
    AdAccount read;
    read.label = Reader::Text(account, key, "label", kAnyText);
    read.chartboostAppId = Reader::Text(account, key, "chartboostAppId", kChartboostAppId);
    read.chartboostAppSignature =
        Reader::Text(account, key, "chartboostAppSignature", kChartboostSignature);
    read.appLovinSdkKey = Reader::Text(account, key, "appLovinSdkKey", kAppLovinKey);
    // On Amazon the key is not looked up at all, so it may be absent and the field stays empty.
    if (!amazonStore) {
        read.engineAdsGameId = Reader::Text(account, key, "engineAdsGameId", kEngineAdsGameId);
    }
    return read;
}

} // namespace

ServicesDeployment ReadServicesDeployment(const nlohmann::json& deployment, bool amazonStore) {
    ServicesDeployment read;
    const std::string store = amazonStore ? "Amazon" : "GooglePlay";
    const std::string accountsKey = "adAccounts." + store;
    const nlohmann::json& accounts =
        Reader::Member(Reader::Member(deployment, "", "adAccounts"), "adAccounts", store);
    // The exact count keeps accounts[i] within bounds below, as indexing a const JSON array does
    // no check of its own. Extra accounts are refused too, not ignored.
    if (!accounts.is_array() || accounts.size() != read.accounts.size()) {
        Reader::Fail(accountsKey, "must list two accounts");
    }
    for (std::size_t i = 0; i < read.accounts.size(); ++i) {
        read.accounts[i] =
            ReadAccount(accounts[i], accountsKey + "[" + std::to_string(i) + "]", amazonStore);
    }

    const nlohmann::json& pages = Reader::Member(deployment, "", "privacyPages");
    const std::string pagesKey = "privacyPages";
    PrivacyPages& p = read.privacyPages;
    p.game = Reader::WebAddress(pages, pagesKey, "game");
    p.google = Reader::WebAddress(pages, pagesKey, "google");
    p.chartboost = Reader::WebAddress(pages, pagesKey, "chartboost");
    p.appLovin = Reader::WebAddress(pages, pagesKey, "appLovin");
    p.vungle = Reader::WebAddress(pages, pagesKey, "vungle");
    p.engineAds = Reader::WebAddress(pages, pagesKey, "engineAds");
    p.flurry = Reader::WebAddress(pages, pagesKey, "flurry");

    // "reviewPage" is an object with one address per store; the other store's entry is not read.
    read.reviewPage =
        Reader::WebAddress(Reader::Member(deployment, "", "reviewPage"), "reviewPage", store);
    return read;
}

} // namespace game
