/*
 * Feeds deployment settings to the reader and checks what comes out: accounts and pages for good
 * settings, an engine::ContentError with an exact message for bad ones. Each broken case starts
 * from the shipped settings and changes one value, so the error can only stem from that change.
 * The last two tests call ApplyDeployment inside a ServicesWorld and also look at the global store
 * flag in GameModel.
 */
#include "engine/content/ContentError.h"
#include "game/GameModule.h"
#include "game/model/GameModel.h"
#include "game/services/ServicesDeployment.h"
#include "game/services/ServicesWorld.h"

#include <gtest/gtest.h>

namespace game_tests {
namespace {

TEST(DeploymentTest, ShippedSettingsServeBothStores) {
    for (const Store store : {Store::GooglePlay, Store::Amazon}) {
        const bool amazon = store == Store::Amazon;
        const game::ServicesDeployment read =
            game::ReadServicesDeployment(ShippedDeployment(store), amazon);
        for (const game::AdAccount& account : read.accounts) {
            EXPECT_FALSE(account.label.empty());
            // Comparing the two booleans checks both directions: the id must be empty for Amazon
            // and must be present for Google Play.
            EXPECT_EQ(account.engineAdsGameId.empty(), amazon);
        }
        EXPECT_TRUE(read.reviewPage.starts_with("https://"));
    }
}

struct BrokenCase {
    std::string name;
    // A JSON pointer into the shipped settings and the value put there (null removes it).
    std::string pointer;
    // Since null means removal, a case cannot use this field to place a JSON null in the settings.
    nlohmann::json value;
    std::string message;
};

class BrokenDeploymentTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenDeploymentTest, IsAContentErrorNamingTheKey) {
    const BrokenCase& broken = GetParam();
    nlohmann::json deployment = ShippedDeployment(Store::GooglePlay);
    const nlohmann::json::json_pointer pointer(broken.pointer);
    if (broken.value.is_null()) {
        // Erasing needs the containing object: "/privacyPages/flurry" becomes the parent
        // "/privacyPages" and the key "flurry". For "/adAccounts" the parent is the empty pointer,
        // which is the whole document.
        deployment[pointer.parent_pointer()].erase(pointer.back());
    } else {
        // Replaces whatever stood there, whole objects included: "/adAccounts/GooglePlay/1" with 7
        // swaps the second account for a number.
        deployment[pointer] = broken.value;
    }
    try {
        game::ReadServicesDeployment(deployment, false);
        // Reached only if the reader throws nothing. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "accepted";
    } catch (const engine::ContentError& error) {
        // The whole text is compared, so rewording a message in the reader means changing the case
        // here too.
        EXPECT_EQ(error.what(), broken.message);
    }
}

// Values are chosen to break one rule at a time. The uppercase app id has the right 24 digits, so
// only its case is wrong; the key with a blank is 85 letters plus one blank, the right length of
// 86, so only the character is wrong. An account that is a number is reported through its missing
// label.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDeploymentTest,
    ::testing::Values(
        BrokenCase{"NoAccounts", "/adAccounts", nullptr,
                   "deployment setting \"adAccounts\" is missing"},
        BrokenCase{"OneAccount", "/adAccounts/GooglePlay", nlohmann::json::array({{}}),
                   "deployment setting \"adAccounts.GooglePlay\" must list two accounts"},
        BrokenCase{"AccountNotAnObject", "/adAccounts/GooglePlay/1", 7,
                   "deployment setting \"adAccounts.GooglePlay[1].label\" is missing"},
        BrokenCase{"UppercaseAppId", "/adAccounts/GooglePlay/0/chartboostAppId",
                   "391A1836D1D9FDF9AF1F682A",
                   "deployment setting \"adAccounts.GooglePlay[0].chartboostAppId\" must be 24 "
                   "lowercase hexadecimal digits"},
        BrokenCase{"ShortSignature", "/adAccounts/GooglePlay/1/chartboostAppSignature", "abc",
                   "deployment setting \"adAccounts.GooglePlay[1].chartboostAppSignature\" must "
                   "be 40 lowercase hexadecimal digits"},
        BrokenCase{"KeyWithBlank", "/adAccounts/GooglePlay/0/appLovinSdkKey",
                   std::string(85, 'a') + " ",
                   "deployment setting \"adAccounts.GooglePlay[0].appLovinSdkKey\" must be 86 "
                   "letters, digits and \"-\""},
        BrokenCase{"GameIdAsNumber", "/adAccounts/GooglePlay/0/engineAdsGameId", 1000001,
                   "deployment setting \"adAccounts.GooglePlay[0].engineAdsGameId\" must be a "
                   "text"},
        BrokenCase{"NoFlurryPage", "/privacyPages/flurry", nullptr,
                   "deployment setting \"privacyPages.flurry\" is missing"},
        BrokenCase{"ScriptPage", "/privacyPages/google", "javascript:alert(1)",
                   "deployment setting \"privacyPages.google\" must begin with https:// or "
                   "http://"},
        BrokenCase{"FileReviewPage", "/reviewPage/GooglePlay", "file:///etc/passwd",
                   "deployment setting \"reviewPage.GooglePlay\" must begin with https:// or "
                   "http://"}),
    CaseName());

TEST(DeploymentTest, TheGameTakesTheStoreBeforeItsServices) {
    ServicesWorld world(Store::Amazon);
    // No call stands between building the world and this check, so setting up the world must
    // already have set the flag.
    EXPECT_TRUE(game::GameModel::IsAmazonStore);
    EXPECT_EQ(world.Services().Deployment().accounts[0].label, "YardAmazonA");
    nlohmann::json broken = ShippedDeployment(Store::Amazon);
    // Removes only the accounts of the store in use; the settings still name Amazon, so applying
    // them has to fail.
    broken["adAccounts"].erase("Amazon");
    EXPECT_THROW(game::ApplyDeployment(broken), engine::ContentError);
}

// Settings of the wrong shape are refused before anything reads them as an object.
TEST(DeploymentTest, AWrongTypeIsAContentErrorNamingIt) {
    ServicesWorld world(Store::GooglePlay);
    // Each pair holds the settings and the full message expected. The first two are objects with a
    // bad store value, the last two are not objects at all; a null store is reported as a wrong
    // value, not as a missing key.
    const std::pair<nlohmann::json, std::string> cases[] = {
        {{{"store", 1}}, "deployment store must be \"GooglePlay\" or \"Amazon\", not 1"},
        {{{"store", nullptr}}, "deployment store must be \"GooglePlay\" or \"Amazon\", not null"},
        {"GooglePlay", "deployment settings are a JSON object, not string"},
        {nlohmann::json::array({1}), "deployment settings are a JSON object, not array"},
    };
    for (const auto& [deployment, message] : cases) {
        try {
            game::ApplyDeployment(deployment);
            // Unlike FAIL, this does not leave the test, so the remaining cases still run after
            // one is wrongly accepted.
            ADD_FAILURE() << "accepted " << deployment.dump();
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    // The world was set up for Google Play, and none of the four refused settings may have changed
    // that.
    EXPECT_FALSE(game::GameModel::IsAmazonStore);
}

} // namespace
} // namespace game_tests
