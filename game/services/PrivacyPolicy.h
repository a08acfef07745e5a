#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/model/StoredSetting.h"

#include <string>
#include <string_view>

namespace engine {
class ComponentRegistry;
class GameObject;
class UiButton;
class UiFadeGroup;
class UiToggle;
} // namespace engine

namespace game {

struct PrivacyPages;

// The game's privacy interface: the start dialog a new player accepts before the team
// selection, the privacy panel with its tracking opt-out and links to the services' privacy
// pages, the quit button for players who do not agree, and the small banner of the menus and
// the pause panel. It also sets every network's tracking from the stored opt-out.
class PrivacyPolicy final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    static constexpr StoredSetting<int> AgreedStartPolicy{"AGREED_START_POLICY", 0};
    static constexpr StoredSetting<int> OptOutToggle{"OPT_OUT_TOGGLE", 0};
    static constexpr StoredSetting<int> AgreedPolicy{"AGREED_POLICY", 0};
    static constexpr float kStartPolicyDelay = 0.2f;
    // The accept button's opacity while the agreement toggle is off.
    static constexpr float kInertAcceptAlpha = 0.3f;

    // The component that started last; the survival controller opens the banner through it.
    static inline engine::Handle<PrivacyPolicy> Instance;

    void Start() override;

    void ActivatePolicyGUI();
    void ClosePolicyGUI();
    void OpenPolicyBannerGUI();
    void ClosePolicyBannerGUI();
    void UpdateStartPolicyUI();
    void OnClickAcceptStartPolicy();
    void OnToggleTrackingOptOut();
    void OnButtonOptOutQuit();
    void AgreePolicy();
    static void AgreePolicyReset();

    void OnButtonLinks();
    void ButtonGooglePrivacyPolicy();
    void ButtonChartboostPrivacyPolicy();
    void ButtonApplovinPrivacyPolicy();
    void ButtonVunglePrivacyPolicy();
    void ButtonEngineAdsPrivacyPolicy();
    void ButtonFlurryPrivacyPolicy();

    // Delayed call of the start-up.
    void ShowStartPolicy();

private:
    void ApplyOptOut();
    void ApplyTrackingConsent(bool trackingAllowed);
    void OpenPage(std::string PrivacyPages::*page);
    engine::SettingsStore& Store() const;

    engine::Handle<engine::GameObject> _mainText;
    engine::Handle<engine::GameObject> _policyLinks;
    engine::Handle<engine::GameObject> _UI;
    engine::Handle<engine::GameObject> _UIBanner;
    engine::Handle<engine::GameObject> _startPolicy;
    engine::Handle<engine::GameObject> _startPolicyArrowA;
    engine::Handle<engine::GameObject> _startPolicyArrowB;
    engine::Handle<engine::UiToggle> _startPolicyToggle;
    engine::Handle<engine::UiButton> _acceptStartPolicyButton;
    engine::Handle<engine::UiFadeGroup> _acceptStartPolicyButtonCanvasGroup;
    engine::Handle<engine::UiToggle> _optOutToggle;
    engine::Handle<engine::GameObject> _selectTeamUI;
};

} // namespace game
