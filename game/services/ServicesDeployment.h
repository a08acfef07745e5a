#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>

namespace game {

// One ad account of a store: the texts the ad networks are started with.
struct AdAccount {
    // Names the account in the "ADS " log lines only.
    std::string label;
    // 24 lowercase hexadecimal digits.
    std::string chartboostAppId;
    // 40 lowercase hexadecimal digits.
    std::string chartboostAppSignature;
    // 86 letters, digits and "-".
    std::string appLovinSdkKey;
    // 7 decimal digits on Google Play; empty on Amazon, which has no engine ad service.
    std::string engineAdsGameId;
};

// The web pages the privacy panel links to.
struct PrivacyPages {
    std::string game;
    std::string google;
    std::string chartboost;
    std::string appLovin;
    std::string vungle;
    std::string engineAds;
    std::string flurry;
};

// The deployment settings of the ads, privacy and review services for the build's store:
// account 1 and account 2, the privacy pages and the store's review page.
struct ServicesDeployment {
    std::array<AdAccount, 2> accounts;
    PrivacyPages privacyPages;
    std::string reviewPage;
};

// Reads the services part of assets/deployment.json for the given store ("GooglePlay" or
// "Amazon"). Throws engine::ContentError naming the first key that is missing or malformed.
ServicesDeployment ReadServicesDeployment(const nlohmann::json& deployment, bool amazonStore);

} // namespace game
