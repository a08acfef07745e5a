/*
 * Keeps the player's settings in the settings store and passes them on to the audio and the
 * window. Setters limit the value, write it to the store and, for volumes and display, push the
 * result to the engine by reading it back through the getters. The getters limit what they read
 * too, so a stored value outside the offered range does not reach the engine. The store is
 * required at construction, while audio, window and input are looked up at each use and may be
 * absent, in which case the settings are still saved.
 */
#include "game/model/PlayerSettings.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/SettingsStore.h"
#include "game/model/StoredSetting.h"

#include <algorithm>

namespace game {

namespace {
// Indexed by VolumeControl, so the order here must stay master, music, effects.
constexpr std::array<StoredSetting<float>, 3> kVolumes{
    StoredSetting<float>{"SETTINGS_MASTER_VOLUME", 1.0f},
    StoredSetting<float>{"SETTINGS_MUSIC_VOLUME", 1.0f},
    StoredSetting<float>{"SETTINGS_EFFECTS_VOLUME", 1.0f},
};
constexpr StoredSetting<bool> kFullscreen{"SETTINGS_FULLSCREEN", false};
// Width and height default to the first offered size, so a fresh store gives 1280 by 720, a pair
// that OfferedSize accepts.
constexpr StoredSetting<int> kWindowWidth{"SETTINGS_WINDOW_WIDTH",
                                          PlayerSettings::kWindowSizes[0].x};
constexpr StoredSetting<int> kWindowHeight{"SETTINGS_WINDOW_HEIGHT",
                                           PlayerSettings::kWindowSizes[0].y};
constexpr StoredSetting<bool> kVsync{"SETTINGS_VSYNC", true};
constexpr StoredSetting<bool> kPauseOnFocusLoss{"SETTINGS_PAUSE_ON_FOCUS_LOSS", true};

const StoredSetting<float>& VolumeSetting(VolumeControl control) {
    return kVolumes.at(static_cast<std::size_t>(control));
}

// A stored size the settings do not offer (an edited store, an older version) falls back to the
// first one rather than opening a window of any size at all.
glm::ivec2 OfferedSize(glm::ivec2 size) {
    const auto& sizes = PlayerSettings::kWindowSizes;
    // Width and height must match as a pair: a stored 1600 by 720 mixes two offered sizes, is not
    // found and becomes 1280 by 720.
    return std::find(sizes.begin(), sizes.end(), size) != sizes.end() ? size : sizes[0];
}
} // namespace

PlayerSettings::PlayerSettings(engine::Engine& engine)
    : engine_(engine)
    , store_(engine.GetSubsystem<engine::SettingsStore>()) {}

float PlayerSettings::Volume(VolumeControl control) const {
    // Clamped on reading as well as on writing, because the store may hold a value that SetVolume
    // did not put there: a stored 1.7 reads as 1.0.
    return std::clamp(VolumeSetting(control).Read(store_), 0.0f, 1.0f);
}

void PlayerSettings::SetVolume(VolumeControl control, float volume) {
    VolumeSetting(control).Write(store_, std::clamp(volume, 0.0f, 1.0f));
    ApplyVolumes();
}

engine::DisplayMode PlayerSettings::Display() const {
    return {OfferedSize({kWindowWidth.Read(store_), kWindowHeight.Read(store_)}),
            kFullscreen.Read(store_), kVsync.Read(store_)};
}

void PlayerSettings::SetDisplay(const engine::DisplayMode& mode) {
    const glm::ivec2 size = OfferedSize(mode.size);
    kWindowWidth.Write(store_, size.x);
    kWindowHeight.Write(store_, size.y);
    kFullscreen.Write(store_, mode.fullscreen);
    kVsync.Write(store_, mode.vsync);
    if (auto* window = engine_.FindSubsystem<engine::WindowControl>()) {
        // Requests what was just stored rather than the caller's mode, so a size that is not
        // offered reaches the window as its fallback.
        window->Request(Display());
    }
}

bool PlayerSettings::PauseOnFocusLoss() const {
    return kPauseOnFocusLoss.Read(store_);
}

void PlayerSettings::SetPauseOnFocusLoss(bool on) {
    kPauseOnFocusLoss.Write(store_, on);
}

bool PlayerSettings::FocusLostPauses() const {
    const auto* input = engine_.FindSubsystem<engine::Input>();
    // The null test has to come first, and the stored choice is read only in a frame where the
    // focus was in fact lost.
    return input != nullptr && input->FocusLostThisFrame() && PauseOnFocusLoss();
}

void PlayerSettings::ApplyStored() {
    ApplyVolumes();
    if (auto* window = engine_.FindSubsystem<engine::WindowControl>()) {
        window->Request(Display());
        // Only the fullscreen switch: a size from the command line is for one run.
        window->SetToggleListener([&store = store_](const engine::DisplayMode& mode) {
            // The listener captures the store and not this object, so it does not depend on the
            // PlayerSettings staying alive, but the store must outlive it.
            kFullscreen.Write(store, mode.fullscreen);
        });
    }
}

void PlayerSettings::ApplyVolumes() {
    auto* audio = engine_.FindSubsystem<engine::Audio>();
    if (audio == nullptr) {
        return;
    }
    // All three volumes are sent again even when one changed, each read from the store, so
    // SetVolume must write before it calls this.
    audio->SetMasterVolume(Volume(VolumeControl::Master));
    audio->SetGroupVolume(engine::SoundGroup::Music, Volume(VolumeControl::Music));
    audio->SetGroupVolume(engine::SoundGroup::Effects, Volume(VolumeControl::Effects));
}

} // namespace game
