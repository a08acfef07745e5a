#pragma once

#include "engine/core/Math.h"
#include "engine/platform/WindowControl.h"

#include <array>

namespace engine {
class Engine;
class SettingsStore;
} // namespace engine

namespace game {

// The player's volume controls: the master volume scales music and effects alike.
enum class VolumeControl { Master = 0, Music = 1, Effects = 2 };

// The player's comfort settings: volumes, the window's mode and whether losing the window's
// focus pauses a game. Kept in the settings store, where every change is saved at once, and
// applied to the running engine the moment it is made.
class PlayerSettings {
public:
    // The window sizes the settings offer, smallest first.
    static constexpr std::array kWindowSizes{glm::ivec2{1280, 720}, glm::ivec2{1600, 900},
                                             glm::ivec2{1920, 1080}};
    // How far one step of a volume control moves it.
    static constexpr float kVolumeStep = 0.1f;

    explicit PlayerSettings(engine::Engine& engine);

    // 0 to 1.
    float Volume(VolumeControl control) const;
    void SetVolume(VolumeControl control, float volume);

    engine::DisplayMode Display() const;
    void SetDisplay(const engine::DisplayMode& mode);

    bool PauseOnFocusLoss() const;
    void SetPauseOnFocusLoss(bool on);
    // True in the frame the window lost the focus, when that is to pause a game.
    bool FocusLostPauses() const;

    // Gives the engine what the store holds; once at start-up.
    void ApplyStored();

private:
    void ApplyVolumes();

    engine::Engine& engine_;
    engine::SettingsStore& store_;
};

} // namespace game
