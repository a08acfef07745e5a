#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class ComponentRegistry;
class UiBar;
class UiLabel;
class UiToggle;
} // namespace engine

namespace game {

class PlayerSettings;

// The player's settings panel, on the root of the panel's object: volume steps, the window's
// mode, pausing in the background. It shows what the settings store holds whenever it opens,
// and every choice goes to the store and the running game at once.
class SettingsPanel final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Start() override;

    // Bound to the menus' and pause panels' settings buttons, and to the panel's back button.
    void Open();
    void Close();

    // The arguments are VolumeControl values.
    void OnVolumeDown(int control);
    void OnVolumeUp(int control);
    void OnNextWindowSize();

private:
    void StepVolume(int control, float step);
    void ListenToToggles();
    void Show();
    void ShowVolumes(const PlayerSettings& settings);
    void ShowDisplay(const PlayerSettings& settings);

    // In VolumeControl order: master, music, effects.
    std::vector<engine::Handle<engine::UiBar>> _volumeBars;
    engine::Handle<engine::UiToggle> _fullscreenToggle;
    engine::Handle<engine::UiToggle> _vsyncToggle;
    engine::Handle<engine::UiToggle> _pauseOnFocusLossToggle;
    engine::Handle<engine::UiLabel> _windowSizeText;
    bool listening_ = false;
};

} // namespace game
