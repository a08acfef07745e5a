/*
 * Drives the privacy dialogs and turns the player's choices into stored settings and network
 * consent. Start() sets which parts are visible and, for a player with no stored agreement,
 * schedules the start dialog, which takes the place of the team selection until it is accepted. A
 * change of the opt-out goes through the store: OnToggleTrackingOptOut() writes the toggle's
 * state, and ApplyOptOut() reads it back and sets both the networks and the toggle from it. The
 * link buttons share OpenPage(), which takes the address from the deployment settings.
 */
#include "game/services/PrivacyPolicy.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/WebBrowser.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFadeGroup.h"
#include "engine/ui/UiToggle.h"
#include "game/model/AnalyticsStub.h"
#include "game/model/GameModel.h"
#include "game/services/AdClients.h"
#include "game/services/GameServices.h"

namespace game {

namespace {

constexpr std::string_view kAgreedScene = "Game";

// Skips an empty handle, so a scene may hold just some of the interface's objects and the same
// methods still run.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

// The handles are private and nothing else in the class assigns them, so they get their objects
// through the names given here. ShowStartPolicy has to stay registered under its exact name,
// because Start() invokes it by that string.
void PrivacyPolicy::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<PrivacyPolicy>("PrivacyPolicy")
        .Field("_mainText", &PrivacyPolicy::_mainText)
        .Field("_policyLinks", &PrivacyPolicy::_policyLinks)
        .Field("_UI", &PrivacyPolicy::_UI)
        .Field("_UIBanner", &PrivacyPolicy::_UIBanner)
        .Field("_startPolicy", &PrivacyPolicy::_startPolicy)
        .Field("_startPolicyArrowA", &PrivacyPolicy::_startPolicyArrowA)
        .Field("_startPolicyArrowB", &PrivacyPolicy::_startPolicyArrowB)
        .Field("_startPolicyToggle", &PrivacyPolicy::_startPolicyToggle)
        .Field("_acceptStartPolicyButton", &PrivacyPolicy::_acceptStartPolicyButton)
        .Field("_acceptStartPolicyButtonCanvasGroup",
               &PrivacyPolicy::_acceptStartPolicyButtonCanvasGroup)
        .Field("_optOutToggle", &PrivacyPolicy::_optOutToggle)
        .Field("_selectTeamUI", &PrivacyPolicy::_selectTeamUI)
        .Method("ActivatePolicyGUI", &PrivacyPolicy::ActivatePolicyGUI)
        .Method("ClosePolicyGUI", &PrivacyPolicy::ClosePolicyGUI)
        .Method("OpenPolicyBannerGUI", &PrivacyPolicy::OpenPolicyBannerGUI)
        .Method("ClosePolicyBannerGUI", &PrivacyPolicy::ClosePolicyBannerGUI)
        .Method("UpdateStartPolicyUI", &PrivacyPolicy::UpdateStartPolicyUI)
        .Method("OnClickAcceptStartPolicy", &PrivacyPolicy::OnClickAcceptStartPolicy)
        .Method("OnToggleTrackingOptOut", &PrivacyPolicy::OnToggleTrackingOptOut)
        .Method("OnButtonOptOutQuit", &PrivacyPolicy::OnButtonOptOutQuit)
        .Method("AgreePolicy", &PrivacyPolicy::AgreePolicy)
        .Method("OnButtonLinks", &PrivacyPolicy::OnButtonLinks)
        .Method("ButtonGooglePrivacyPolicy", &PrivacyPolicy::ButtonGooglePrivacyPolicy)
        .Method("ButtonChartboostPrivacyPolicy", &PrivacyPolicy::ButtonChartboostPrivacyPolicy)
        .Method("ButtonApplovinPrivacyPolicy", &PrivacyPolicy::ButtonApplovinPrivacyPolicy)
        .Method("ButtonVunglePrivacyPolicy", &PrivacyPolicy::ButtonVunglePrivacyPolicy)
        .Method("ButtonEngineAdsPrivacyPolicy", &PrivacyPolicy::ButtonEngineAdsPrivacyPolicy)
        .Method("ButtonFlurryPrivacyPolicy", &PrivacyPolicy::ButtonFlurryPrivacyPolicy)
        .Method("ShowStartPolicy", &PrivacyPolicy::ShowStartPolicy);
}

engine::SettingsStore& PrivacyPolicy::Store() const {
    return engine().GetSubsystem<engine::SettingsStore>();
}

void PrivacyPolicy::Start() {
    Instance = this;
    SetShown(_startPolicy, false);
    SetShown(_UI, false);
    SetShown(_mainText, true);
    SetShown(_policyLinks, false);
    SetShown(_UIBanner, true);
    // A stored 0 means not agreed yet. The dialog hidden above then appears after the 0.2 delay;
    // once OnClickAcceptStartPolicy() has stored 1, later starts leave it hidden.
    if (AgreedStartPolicy.Read(Store()) == 0) {
        Invoke("ShowStartPolicy", kStartPolicyDelay);
    }
    // Each start stores 1, so tracking begins disallowed and the toggle begins on, until
    // OnToggleTrackingOptOut() stores something else.
    OptOutToggle.Write(Store(), 1);
    ApplyTrackingConsent(false);
    ApplyOptOut();
}

// Opens the panel on its main text, not on the links, and hides the banner while the panel is up.
// ClosePolicyGUI() brings the banner back.
void PrivacyPolicy::ActivatePolicyGUI() {
    gameObject().SetActive(true);
    SetShown(_UI, true);
    SetShown(_mainText, true);
    SetShown(_policyLinks, false);
    SetShown(_UIBanner, false);
    AnalyticsStub::Track("ActivatePolicyGUI");
}

void PrivacyPolicy::ClosePolicyGUI() {
    SetShown(_UI, false);
    SetShown(_UIBanner, true);
}

void PrivacyPolicy::OpenPolicyBannerGUI() {
    SetShown(_UIBanner, true);
}

void PrivacyPolicy::ClosePolicyBannerGUI() {
    SetShown(_UIBanner, false);
}

// The dialog is made visible and then refreshed, so its arrows and accept button match the toggle
// from the start. The team selection stays hidden until OnClickAcceptStartPolicy() shows it again.
void PrivacyPolicy::ShowStartPolicy() {
    SetShown(_startPolicy, true);
    UpdateStartPolicyUI();
    SetShown(_selectTeamUI, false);
}

void PrivacyPolicy::UpdateStartPolicyUI() {
    // A scene without the start dialog (the arena's pause panel has only the banner) still
    // schedules it for a player who has not agreed yet; there is nothing to refresh there.
    if (!_startPolicyToggle || !_acceptStartPolicyButtonCanvasGroup) {
        return;
    }
    // Toggle off shows arrow A, makes the button inert and fades it to 0.3; toggle on shows arrow
    // B, makes the button usable and sets full opacity. The button itself is optional, unlike the
    // toggle and the fade group tested above.
    const bool agreed = _startPolicyToggle->IsOn();
    SetShown(_startPolicyArrowA, !agreed);
    SetShown(_startPolicyArrowB, agreed);
    if (_acceptStartPolicyButton) {
        _acceptStartPolicyButton->SetInteractable(agreed);
    }
    _acceptStartPolicyButtonCanvasGroup->SetAlpha(agreed ? 1.0f : kInertAcceptAlpha);
}

// Storing the agreement is what stops the next Start() from scheduling the dialog; the two
// visibility changes undo ShowStartPolicy().
void PrivacyPolicy::OnClickAcceptStartPolicy() {
    AgreedStartPolicy.Write(Store(), 1);
    AnalyticsStub::Track("OnClickAcceptStartPolicy");
    SetShown(_startPolicy, false);
    SetShown(_selectTeamUI, true);
}

void PrivacyPolicy::OnToggleTrackingOptOut() {
    // On is stored as 1, meaning opted out. Off is stored as 0, and so is a missing toggle.
    OptOutToggle.Write(Store(), _optOutToggle && _optOutToggle->IsOn() ? 1 : 0);
    ApplyOptOut();
}

// The stored value is inverted on its way to the networks: 0 allows tracking and any other value
// disallows it. The toggle is set without notifying, since a notified change could come back
// through OnToggleTrackingOptOut() and store and apply everything again.
void PrivacyPolicy::ApplyOptOut() {
    if (OptOutToggle.Read(Store()) == 0) {
        if (_optOutToggle) {
            _optOutToggle->SetIsOnWithoutNotify(false);
        }
        ApplyTrackingConsent(true);
    } else {
        ApplyTrackingConsent(false);
        if (_optOutToggle) {
            _optOutToggle->SetIsOnWithoutNotify(true);
        }
    }
}

void PrivacyPolicy::ApplyTrackingConsent(bool trackingAllowed) {
    // The game:: prefix is needed: without it the name would find this one-argument member and the
    // call would not compile.
    game::ApplyTrackingConsent(GameServices::Of(engine()).Ads(), trackingAllowed);
}

void PrivacyPolicy::OnButtonOptOutQuit() {
    // The event is recorded before the quit is requested, while the engine is still running.
    AnalyticsStub::Track("OnButtonOptOutQuit");
    engine().Quit();
}

// This agreement has its own setting, apart from the start dialog's. It is stored before the scene
// change is requested.
void PrivacyPolicy::AgreePolicy() {
    AgreedPolicy.Write(Store(), 1);
    engine().scenes().LoadScene(std::string(kAgreedScene));
}

// Static, so it works without a component in the scene, but it needs an engine bound to GameModel.
void PrivacyPolicy::AgreePolicyReset() {
    AgreedPolicy.Write(GameModel::BoundEngine().GetSubsystem<engine::SettingsStore>(), 0);
}

// The argument is a pointer to a string member, so each button names just the field it wants. With
// &PrivacyPages::google, for example, the expression reads privacyPages.google from the current
// deployment.
void PrivacyPolicy::OpenPage(std::string PrivacyPages::*page) {
    engine().GetSubsystem<engine::WebBrowser>().Open(
        GameServices::Of(engine()).Deployment().privacyPages.*page);
}

void PrivacyPolicy::OnButtonLinks() {
    OpenPage(&PrivacyPages::game);
}

void PrivacyPolicy::ButtonGooglePrivacyPolicy() {
    OpenPage(&PrivacyPages::google);
}

void PrivacyPolicy::ButtonChartboostPrivacyPolicy() {
    OpenPage(&PrivacyPages::chartboost);
}

void PrivacyPolicy::ButtonApplovinPrivacyPolicy() {
    OpenPage(&PrivacyPages::appLovin);
}

void PrivacyPolicy::ButtonVunglePrivacyPolicy() {
    OpenPage(&PrivacyPages::vungle);
}

void PrivacyPolicy::ButtonEngineAdsPrivacyPolicy() {
    OpenPage(&PrivacyPages::engineAds);
}

void PrivacyPolicy::ButtonFlurryPrivacyPolicy() {
    OpenPage(&PrivacyPages::flurry);
}

} // namespace game
