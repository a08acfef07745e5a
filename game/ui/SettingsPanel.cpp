/*
 * Shows the stored settings in the panel's controls and writes the player's choices back. Each
 * operation builds a short-lived PlayerSettings on the engine, so the panel keeps no copy of a
 * value that could go stale. Button handlers change one setting and then refresh the controls that
 * show it; toggles report through listeners that are attached once. Refreshing sets the toggles
 * without notification, which keeps display and storage from triggering each other.
 */
#include "game/ui/SettingsPanel.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiBar.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiToggle.h"
#include "game/model/PlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {
constexpr int kVolumeControls = 3;

// Guards both the cast to VolumeControl and the bar index: 0 to 2 pass, -1 and 3 do not.
bool IsVolumeControl(int control) {
    return control >= 0 && control < kVolumeControls;
}

std::string SizeText(glm::ivec2 size) {
    return std::to_string(size.x) + " x " + std::to_string(size.y);
}
} // namespace

void SettingsPanel::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<SettingsPanel>("SettingsPanel")
        .Field("_volumeBars", &SettingsPanel::_volumeBars)
        .Field("_fullscreenToggle", &SettingsPanel::_fullscreenToggle)
        .Field("_vsyncToggle", &SettingsPanel::_vsyncToggle)
        .Field("_pauseOnFocusLossToggle", &SettingsPanel::_pauseOnFocusLossToggle)
        .Field("_windowSizeText", &SettingsPanel::_windowSizeText)
        .Method("Open", &SettingsPanel::Open)
        .Method("Close", &SettingsPanel::Close)
        .Method("OnVolumeDown", &SettingsPanel::OnVolumeDown)
        .Method("OnVolumeUp", &SettingsPanel::OnVolumeUp)
        .Method("OnNextWindowSize", &SettingsPanel::OnNextWindowSize);
}

void SettingsPanel::Start() {
    // Open may already have run by now or may come later; either order works, because the
    // listeners attach once and Show only reads the settings.
    ListenToToggles();
    Show();
}

void SettingsPanel::Open() {
    // Shown before it becomes visible, so it never flashes stale values.
    ListenToToggles();
    Show();
    gameObject().SetActive(true);
}

void SettingsPanel::Close() {
    gameObject().SetActive(false);
}

void SettingsPanel::OnVolumeDown(int control) {
    StepVolume(control, -PlayerSettings::kVolumeStep);
}

void SettingsPanel::OnVolumeUp(int control) {
    StepVolume(control, PlayerSettings::kVolumeStep);
}

// The control number comes from the content's button binding, so a bad one is reported as a
// content error with the object's path, and nothing is changed. For a good one, a step down from
// 0.9 gives 0.8 / 0.1, which rounds to 8 steps and is stored as 8 * 0.1.
void SettingsPanel::StepVolume(int control, float step) {
    if (!IsVolumeControl(control)) {
        engine().ReportContentError("SettingsPanel on " + transform().Path() +
                                    ": no volume control " + std::to_string(control));
        return;
    }
    PlayerSettings settings(engine());
    const auto which = static_cast<VolumeControl>(control);
    // Whole steps, so ten presses always reach silence however the store's float rounds.
    const float steps = std::round((settings.Volume(which) + step) / PlayerSettings::kVolumeStep);
    settings.SetVolume(which, steps * PlayerSettings::kVolumeStep);
    ShowVolumes(settings);
}

void SettingsPanel::OnNextWindowSize() {
    PlayerSettings settings(engine());
    // The whole mode is read and written back, so fullscreen and vsync keep their values while the
    // size changes.
    engine::DisplayMode mode = settings.Display();
    const auto& sizes = PlayerSettings::kWindowSizes;
    const auto current = std::find(sizes.begin(), sizes.end(), mode.size);
    // After the last size in the list the choice wraps round to the first.
    mode.size = current + 1 < sizes.end() ? *(current + 1) : sizes.front();
    settings.SetDisplay(mode);
    ShowDisplay(settings);
}

void SettingsPanel::ListenToToggles() {
    // Start and each Open come through here. Without the flag every opening would add another set
    // of listeners, and one click would then store its value several times.
    if (listening_) {
        return;
    }
    listening_ = true;
    const auto listen = [this](const engine::Handle<engine::UiToggle>& toggle, auto apply) {
        if (toggle) {
            toggle->ValueChanged().AddListener(*this, [this, apply](bool on) {
                // Built when the toggle changes rather than when the listener is added, so apply
                // works on the settings as they are at that moment.
                PlayerSettings settings(engine());
                apply(settings, on);
            });
        }
    };
    // Only one member of the mode is replaced; starting from the current mode keeps the size and
    // vsync.
    listen(_fullscreenToggle, [](PlayerSettings& settings, bool on) {
        engine::DisplayMode mode = settings.Display();
        mode.fullscreen = on;
        settings.SetDisplay(mode);
    });
    listen(_vsyncToggle, [](PlayerSettings& settings, bool on) {
        engine::DisplayMode mode = settings.Display();
        mode.vsync = on;
        settings.SetDisplay(mode);
    });
    listen(_pauseOnFocusLossToggle,
           [](PlayerSettings& settings, bool on) { settings.SetPauseOnFocusLoss(on); });
}

void SettingsPanel::Show() {
    const PlayerSettings settings(engine());
    ShowVolumes(settings);
    ShowDisplay(settings);
    if (_pauseOnFocusLossToggle) {
        // Setting the toggle without notification matters: a normal change would call the listener
        // and write the value just read straight back.
        _pauseOnFocusLossToggle->SetIsOnWithoutNotify(settings.PauseOnFocusLoss());
    }
}

void SettingsPanel::ShowVolumes(const PlayerSettings& settings) {
    // Content may bind fewer or more bars than there are volumes. Two bars show master and music,
    // and a fourth bar is ignored.
    const int shown = std::min(static_cast<int>(_volumeBars.size()), kVolumeControls);
    for (int control = 0; control < shown; ++control) {
        if (const auto& bar = _volumeBars[static_cast<std::size_t>(control)]) {
            bar->SetValue(settings.Volume(static_cast<VolumeControl>(control)));
        }
    }
}

void SettingsPanel::ShowDisplay(const PlayerSettings& settings) {
    const engine::DisplayMode mode = settings.Display();
    if (_fullscreenToggle) {
        _fullscreenToggle->SetIsOnWithoutNotify(mode.fullscreen);
    }
    if (_vsyncToggle) {
        _vsyncToggle->SetIsOnWithoutNotify(mode.vsync);
    }
    if (_windowSizeText) {
        _windowSizeText->SetText(SizeText(mode.size));
    }
}

} // namespace game
