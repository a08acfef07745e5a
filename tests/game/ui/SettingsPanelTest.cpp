#include "game/ui/SettingsPanel.h"

#include "app/Modules.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/WindowControl.h"
#include "engine/ui/UiBar.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiToggle.h"
#include "game/model/GameModel.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>
#include <memory>

namespace game_tests {
namespace {

constexpr std::string_view kPanel = "Canvas/GamePause/SettingsPanel";

// The arena on a settings folder that outlives it, played through input scripts as the
// executable plays them.
class SettingsPanelTest : public ::testing::Test {
protected:
    SettingsPanelTest() { Restart(); }

    void Restart() {
        world.reset();
        world = std::make_unique<GameWorld>(GameWorldOptions{.dataDir = data.Path()});
        world->StartSurvival();
    }

    // Runs the script's events at the start of their frames, one step a frame.
    void Play(std::string_view text) {
        const engine::ScriptVerbs verbs = app::MakeScriptVerbs(world->engine());
        const engine::InputScript script = engine::InputScript::Parse(text, verbs);
        for (int frame = 0; frame <= script.LastFrame(); ++frame) {
            for (const engine::ScriptEvent* event : script.EventsAt(frame)) {
                verbs.Run(*event);
            }
            world->Step();
        }
    }

    engine::Audio& audio() { return world->engine().GetSubsystem<engine::Audio>(); }
    const engine::DisplayMode& window() {
        return world->engine().GetSubsystem<engine::WindowControl>().Mode();
    }
    float TimeScale() { return world->engine().time().TimeScale(); }
    const engine::UiBar& VolumeBar(std::string_view name) {
        return world->Bar(std::string(kPanel) + "/Box/Volume" + std::string(name) + "/Bar");
    }
    bool ToggleOn(std::string_view row) {
        return world
            ->Get<engine::UiToggle>(std::string(kPanel) + "/Box/" + std::string(row) + "/Toggle")
            .IsOn();
    }

    testing_support::TempDir data;
    std::unique_ptr<GameWorld> world;
};

TEST_F(SettingsPanelTest, ThePanelsChoicesChangeTheRunningGameAndOutliveARestart) {
    EXPECT_FALSE(world->IsShown(kPanel));
    EXPECT_FLOAT_EQ(audio().GroupVolume(engine::SoundGroup::Music), 1.0f);
    EXPECT_EQ(window(), engine::DisplayMode{});
    Play("0 click Canvas/Game/ButtonPause\n"
         "2 click Canvas/GamePause/ButtonSettings\n"
         "4 click Canvas/GamePause/SettingsPanel/Box/VolumeMusic/ButtonDown\n"
         "6 click Canvas/GamePause/SettingsPanel/Box/VolumeMusic/ButtonDown\n"
         "8 click Canvas/GamePause/SettingsPanel/Box/VolumeMaster/ButtonDown\n"
         "9 click Canvas/GamePause/SettingsPanel/Box/VolumeEffects/ButtonUp\n"
         "10 toggle Canvas/GamePause/SettingsPanel/Box/Fullscreen/Toggle on\n"
         "12 click Canvas/GamePause/SettingsPanel/Box/WindowSize/ButtonSize\n"
         "13 toggle Canvas/GamePause/SettingsPanel/Box/VerticalSync/Toggle off\n"
         "14 toggle Canvas/GamePause/SettingsPanel/Box/PauseInBackground/Toggle off\n");
    ASSERT_TRUE(world->IsShown(kPanel));
    EXPECT_NEAR(audio().GroupVolume(engine::SoundGroup::Music), 0.8f, 1e-5f);
    EXPECT_NEAR(audio().MasterVolume(), 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(audio().GroupVolume(engine::SoundGroup::Effects), 1.0f) << "full stays full";
    EXPECT_NEAR(VolumeBar("Music").Value(), 0.8f, 1e-5f);
    EXPECT_EQ(window(), (engine::DisplayMode{{1600, 900}, true, false}));
    EXPECT_EQ(world->Label(std::string(kPanel) + "/Box/WindowSize/ButtonSize/Label").Text(),
              "1600 x 900");
    Play("0 click Canvas/GamePause/SettingsPanel/Box/ButtonBack\n");
    EXPECT_FALSE(world->IsShown(kPanel));
    EXPECT_TRUE(world->IsShown("Canvas/GamePause")) << "back on the pause panel it came from";

    Restart();
    EXPECT_NEAR(audio().GroupVolume(engine::SoundGroup::Music), 0.8f, 1e-5f);
    EXPECT_NEAR(audio().MasterVolume(), 0.9f, 1e-5f);
    EXPECT_EQ(window(), (engine::DisplayMode{{1600, 900}, true, false}));
    Play("0 click Canvas/Game/ButtonPause\n"
         "2 click Canvas/GamePause/ButtonSettings\n");
    EXPECT_NEAR(VolumeBar("Music").Value(), 0.8f, 1e-5f);
    EXPECT_TRUE(ToggleOn("Fullscreen"));
    EXPECT_FALSE(ToggleOn("VerticalSync"));
    EXPECT_FALSE(ToggleOn("PauseInBackground"));
}

TEST_F(SettingsPanelTest, VolumesStopAtSilenceAndFullAndTheWindowSizesGoRound) {
    std::string presses = "0 click Canvas/Game/ButtonPause\n"
                          "1 click Canvas/GamePause/ButtonSettings\n";
    for (int frame = 2; frame < 14; ++frame) {
        presses += std::to_string(frame) +
                   " click Canvas/GamePause/SettingsPanel/Box/VolumeEffects/" + "ButtonDown\n";
    }
    presses += "14 click Canvas/GamePause/SettingsPanel/Box/WindowSize/ButtonSize\n"
               "15 click Canvas/GamePause/SettingsPanel/Box/WindowSize/ButtonSize\n";
    Play(presses);
    EXPECT_FLOAT_EQ(audio().GroupVolume(engine::SoundGroup::Effects), 0.0f);
    EXPECT_FLOAT_EQ(VolumeBar("Effects").Value(), 0.0f);
    EXPECT_EQ(window().size, glm::ivec2(1920, 1080));
    Play("0 click Canvas/GamePause/SettingsPanel/Box/VolumeEffects/ButtonUp\n"
         "1 click Canvas/GamePause/SettingsPanel/Box/WindowSize/ButtonSize\n");
    EXPECT_NEAR(audio().GroupVolume(engine::SoundGroup::Effects), 0.1f, 1e-5f);
    EXPECT_EQ(window().size, glm::ivec2(1280, 720)) << "after the largest comes the smallest";
}

TEST_F(SettingsPanelTest, LosingTheFocusPausesAGameThatResumesWhereItWas) {
    Play("30 focus off\n");
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(world->IsShown("Canvas/GamePause"));
    const float survived = game::GameModel::TimeSurvived;
    const engine::Vec3 at = world->Object("Stickman").transform().Position();
    Play("30 focus on\n");
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f) << "coming back, the player resumes when ready";
    EXPECT_FLOAT_EQ(game::GameModel::TimeSurvived, survived);
    EXPECT_EQ(world->Object("Stickman").transform().Position(), at);

    Play("0 click Canvas/GamePause/ButtonResume\n"
         "60 focus off\n");
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    EXPECT_NEAR(game::GameModel::TimeSurvived, survived + 1.0f, 0.05f);
}

TEST_F(SettingsPanelTest, WithTheOptionOffTheGameRunsOnInTheBackground) {
    Play("0 click Canvas/Game/ButtonPause\n"
         "1 click Canvas/GamePause/ButtonSettings\n"
         "2 toggle Canvas/GamePause/SettingsPanel/Box/PauseInBackground/Toggle off\n"
         "3 click Canvas/GamePause/SettingsPanel/Box/ButtonBack\n"
         "4 click Canvas/GamePause/ButtonResume\n"
         "6 focus off\n");
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(world->IsShown("Canvas/Game"));
}

} // namespace
} // namespace game_tests
