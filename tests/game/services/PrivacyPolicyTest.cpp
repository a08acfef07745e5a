/*
 * Walks through the privacy screens as a player would: it loads a scene, taps objects by path and
 * checks what is shown, what is stored and what the advert networks were told. The start dialog
 * appears after a short delay until it has been accepted once; the banner opens a panel with the
 * opt-out toggle and the links. Agreement is kept in the SettingsStore, so a test that needs the
 * dialog out of its way writes the key before it loads the scene.
 */
#include "game/services/PrivacyPolicy.h"

#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFadeGroup.h"
#include "engine/ui/UiToggle.h"
#include "game/services/ServicesWorld.h"

#include <gtest/gtest.h>

namespace game_tests {
namespace {

using game::PrivacyPolicy;

// Paths name every parent from the scene's root down, so renaming or moving an object in the scene
// breaks the tests that use it.
constexpr std::string_view kDialog = "PrivacyCanvas/StartPolicy";
constexpr std::string_view kCard = "PrivacyCanvas/StartPolicy/Card";
constexpr std::string_view kAgree = "PrivacyCanvas/StartPolicy/Card/AgreeToggle";
constexpr std::string_view kAccept = "PrivacyCanvas/StartPolicy/Card/ButtonAccept";
constexpr std::string_view kArrowA = "PrivacyCanvas/StartPolicy/Card/ArrowA";
constexpr std::string_view kArrowB = "PrivacyCanvas/StartPolicy/Card/ArrowB";
constexpr std::string_view kSelectTeam = "Canvas/SelectTeam";
constexpr std::string_view kBanner = "PrivacyCanvas/PrivacyBanner";
constexpr std::string_view kPanel = "PrivacyCanvas/PrivacyPanel";
constexpr std::string_view kMainPage = "PrivacyCanvas/PrivacyPanel/Card/MainText";
constexpr std::string_view kLinksPage = "PrivacyCanvas/PrivacyPanel/Card/Links";
constexpr std::string_view kOptOut = "PrivacyCanvas/PrivacyPanel/Card/MainText/OptOutToggle";

class PrivacyPolicyTest : public ::testing::Test {
protected:
    // Steps a single frame: the components have started, but the delay of the start dialog has not
    // run out yet.
    void Open() {
        world.Load("ConsentTest");
        world.Step();
    }
    engine::SettingsStore& Store() { return world.engine().GetSubsystem<engine::SettingsStore>(); }
    // Taking clicks and looking faded are separate properties of the accept button, so the tests
    // read both.
    bool AcceptTakesClicks() { return world.Get<engine::UiButton>(kAccept).AcceptsInput(); }
    float AcceptAlpha() { return world.Get<engine::UiFadeGroup>(kAccept).Alpha(); }
    bool TrackingLimited() { return world.HouseAds().TrackingLimited(); }

    ServicesWorld world;
};

TEST_F(PrivacyPolicyTest, NewPlayerGetsTheStartDialogAfterAFifthOfASecond) {
    Open();
    // The static instance must point at the component of the scene just loaded.
    EXPECT_EQ(PrivacyPolicy::Instance.Get(), &world.Get<PrivacyPolicy>("PrivacyCanvas"));
    EXPECT_FALSE(world.IsShown(kDialog));
    EXPECT_TRUE(world.IsShown(kSelectTeam));
    EXPECT_TRUE(world.IsShown(kBanner));
    world.StepSeconds(PrivacyPolicy::kStartPolicyDelay);
    ASSERT_TRUE(world.IsShown(kDialog));
    EXPECT_FALSE(world.IsShown(kSelectTeam));
    EXPECT_TRUE(world.IsShown(kArrowA));
    EXPECT_FALSE(world.IsShown(kArrowB));
    EXPECT_FLOAT_EQ(AcceptAlpha(), PrivacyPolicy::kInertAcceptAlpha);
    EXPECT_FALSE(AcceptTakesClicks());

    // The faded button does nothing.
    world.Tap(kAccept);
    EXPECT_TRUE(world.IsShown(kDialog));
    // Asks for the key and not its value, which tells "never written" apart from a stored 0.
    EXPECT_FALSE(Store().HasKey(PrivacyPolicy::AgreedStartPolicy.Key()));

    world.Tap(kAgree);
    EXPECT_FALSE(world.IsShown(kArrowA));
    EXPECT_TRUE(world.IsShown(kArrowB));
    EXPECT_FLOAT_EQ(AcceptAlpha(), 1.0f);
    EXPECT_TRUE(AcceptTakesClicks());
    // A second tap withdraws the agreement, so the button has to become inert again and the first
    // arrow has to return.
    world.Tap(kAgree);
    EXPECT_TRUE(world.IsShown(kArrowA));
    EXPECT_FALSE(AcceptTakesClicks());

    world.Tap(kAgree);
    world.Tap(kAccept);
    EXPECT_FALSE(world.IsShown(kDialog));
    EXPECT_TRUE(world.IsShown(kSelectTeam));
    EXPECT_EQ(PrivacyPolicy::AgreedStartPolicy.Read(Store()), 1);
}

TEST_F(PrivacyPolicyTest, TheSideSelectionShowsOnlyOnceTheDialogIsAccepted) {
    world.Load("SelectTeam");
    world.Step();
    // The side buttons are visible at first, disappear while the dialog is up and return once it
    // is accepted.
    EXPECT_TRUE(world.IsShown("Canvas/ButtonBlue"));
    world.StepSeconds(PrivacyPolicy::kStartPolicyDelay);
    ASSERT_TRUE(world.IsShown(kDialog));
    EXPECT_FALSE(world.IsShown("Canvas/ButtonBlue"));
    world.Tap(kAgree);
    world.Tap(kAccept);
    EXPECT_FALSE(world.IsShown(kDialog));
    EXPECT_TRUE(world.IsShown("Canvas/ButtonBlue"));
}

TEST_F(PrivacyPolicyTest, TheMainMenuHasTheBannerAndSchedulesTheReview) {
    world.Load("Menu");
    world.StepSeconds(1.0f);
    EXPECT_TRUE(world.IsShown(kBanner));
    // Loading the menu is all the test does here, so the scene itself has to start both the review
    // prompt and the adverts.
    EXPECT_TRUE(world.Services().ReviewPrompt().Scheduled());
    EXPECT_TRUE(world.Services().Interstitials().initialized);
    world.Tap(kBanner);
    EXPECT_TRUE(world.IsShown(kPanel));
}

TEST_F(PrivacyPolicyTest, AcceptedOnceTheDialogNeverReturns) {
    // Written before the scene loads, so that start-up already finds the agreement.
    PrivacyPolicy::AgreedStartPolicy.Write(Store(), 1);
    Open();
    world.StepSeconds(1.0f);
    EXPECT_FALSE(world.IsShown(kDialog));
    EXPECT_TRUE(world.IsShown(kSelectTeam));
}

TEST_F(PrivacyPolicyTest, EveryStartUpRestrictsTrackingUntilThePlayerAllowsIt) {
    Open();
    // A stored 1 means that the player has opted out, which matches a toggle that is on and
    // tracking that is limited.
    EXPECT_EQ(PrivacyPolicy::OptOutToggle.Read(Store()), 1);
    EXPECT_TRUE(TrackingLimited());
    EXPECT_TRUE(world.log().Contains("Analytics: user tracking limited"));

    world.Tap(kBanner);
    ASSERT_TRUE(world.IsShown(kPanel));
    EXPECT_FALSE(world.IsShown(kBanner));
    EXPECT_TRUE(world.Get<engine::UiToggle>(kOptOut).IsOn());
    // Switching the toggle off stores 0 and allows tracking. The two networks take it with
    // opposite signs: AppLovin's consent becomes true while Chartboost's restriction becomes
    // false.
    world.Tap(kOptOut);
    EXPECT_EQ(PrivacyPolicy::OptOutToggle.Read(Store()), 0);
    EXPECT_FALSE(TrackingLimited());
    EXPECT_TRUE(world.log().Contains("Analytics: user tracking allowed"));
    EXPECT_EQ(world.CallsOf("AppLovin.SetHasUserConsent").back(),
              "AppLovin.SetHasUserConsent true");
    EXPECT_EQ(world.CallsOf("Chartboost.RestrictDataCollection").back(),
              "Chartboost.RestrictDataCollection false");

    // Loading the scene again overwrites the player's choice: the stored 0 goes back to 1 and
    // tracking is limited once more.
    world.Load("ConsentTest");
    world.Step();
    EXPECT_EQ(PrivacyPolicy::OptOutToggle.Read(Store()), 1);
    EXPECT_TRUE(TrackingLimited());
    EXPECT_TRUE(world.Get<engine::UiToggle>(kOptOut).IsOn());
}

TEST_F(PrivacyPolicyTest, PanelPagesAndTheLinksOpenTheDeploymentAddresses) {
    // The start dialog would cover the panel after a fifth of a second.
    PrivacyPolicy::AgreedStartPolicy.Write(Store(), 1);
    Open();
    world.Tap(kBanner);
    EXPECT_TRUE(world.IsShown(kMainPage));
    EXPECT_FALSE(world.IsShown(kLinksPage));
    world.Tap("PrivacyCanvas/PrivacyPanel/Card/MainText/ButtonPolicy");
    const game::PrivacyPages& pages = world.Services().Deployment().privacyPages;
    // Headless there is no browser: one line says which page could not open.
    EXPECT_EQ(world.log().Count("browser: cannot open " + pages.game +
                                ": no browser in a run without a display"),
              1);

    world.Tap("PrivacyCanvas/PrivacyPanel/Card/MainText/ButtonServices");
    EXPECT_FALSE(world.IsShown(kMainPage));
    ASSERT_TRUE(world.IsShown(kLinksPage));
    // Pairs each button with its address from the deployment settings, so two links that were
    // swapped would be noticed.
    const std::pair<std::string_view, std::string> links[] = {
        {"ButtonGoogle", pages.google},       {"ButtonChartboost", pages.chartboost},
        {"ButtonApplovin", pages.appLovin},   {"ButtonVungle", pages.vungle},
        {"ButtonEngineAds", pages.engineAds}, {"ButtonFlurry", pages.flurry}};
    for (const auto& [button, address] : links) {
        world.Tap(std::string(kLinksPage) + "/" + std::string(button));
        EXPECT_TRUE(world.log().Contains("browser: cannot open " + address +
                                         ": no browser in a run without a display"))
            << button;
    }
    // Closes the panel from the links page, not from the main page where it opened; the banner
    // must come back either way.
    world.Tap("PrivacyCanvas/PrivacyPanel/Card/ButtonClose");
    EXPECT_FALSE(world.IsShown(kPanel));
    EXPECT_TRUE(world.IsShown(kBanner));
}

TEST_F(PrivacyPolicyTest, QuitButtonClosesTheGame) {
    Open();
    // Goes past the delay of a fifth of a second, because the quit button is part of the start
    // dialog.
    world.StepSeconds(0.3f);
    world.Tap("PrivacyCanvas/StartPolicy/Card/ButtonQuit");
    // Quitting is only recorded as a request here, so the test can go on and read it.
    EXPECT_TRUE(world.engine().QuitRequested());
}

TEST_F(PrivacyPolicyTest, AgreePolicyStoresItsKeyAndResetClearsIt) {
    Open();
    // Called directly, without a tap. It writes AgreedPolicy, which is a different setting from
    // the AgreedStartPolicy of the start dialog.
    world.Get<PrivacyPolicy>("PrivacyCanvas").AgreePolicy();
    EXPECT_EQ(PrivacyPolicy::AgreedPolicy.Read(Store()), 1);
    PrivacyPolicy::AgreePolicyReset();
    EXPECT_EQ(PrivacyPolicy::AgreedPolicy.Read(Store()), 0);
    // Resetting stores 0 and leaves the key in place, so code that only asks whether the key
    // exists would still find it.
    EXPECT_TRUE(Store().HasKey(PrivacyPolicy::AgreedPolicy.Key()));
}

} // namespace
} // namespace game_tests
