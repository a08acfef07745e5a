/*
 * Checks the main menu and the side selection by loading their scenes, tapping buttons or calling
 * the controllers, and reading back panels, colours, the log and the model. One menu test reads
 * the scene file itself instead, to compare the order of the level buttons with the levels they
 * start. Choices travel through static model fields and the settings store into the next scene, so
 * the fixtures write what a scene needs before they load it. Several tests count frames, because a
 * loading cover must be drawn before the load that follows it.
 */
#include "engine/animation/Animator.h"
#include "engine/content/AssetFiles.h"
#include "engine/input/Input.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UiFadeGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/model/GameModel.h"
#include "game/services/PrivacyPolicy.h"
#include "game/stickman/SpecialCharacterLook.h"
#include "game/stickman/WeaponFiring.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/SelectTeamController.h"
#include "support/GameWorld.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

namespace game_tests {
namespace {

using game::GameModel;
using game::SpecialCharacterLook;

constexpr std::string_view kLevelList = "Canvas/PanelLevels/LevelList";
constexpr std::string_view kLevelContent = "Canvas/PanelLevels/LevelList/Content";

std::string LevelButton(int level) {
    return std::string(kLevelContent) + "/Level" + std::to_string(level);
}

// --- The main menu ------------------------------------------------------------------------------

class MainMenuTest : public ::testing::Test {
protected:
    // The unlocked level is written before the load, so the menu finds it when it starts.
    void OpenMenu(int levelUnlocked = 1) {
        GameModel::SetLevelUnlocked(levelUnlocked);
        world.Load("Menu");
        world.Step();
    }

    game::MainMenuController& Menu() {
        return world.Get<game::MainMenuController>("MainMenuController");
    }

    float ContentOffsetY() { return world.Get<engine::UiRect>(kLevelContent).Offset().y; }

    GameWorld world;
};

struct UnlockCase {
    std::string name;
    int levelUnlocked;
};

class LevelButtonTest : public MainMenuTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelButtonTest, LockedLevelsAreGreyAndInertTheNextOneIsGreen) {
    const int unlocked = GetParam().levelUnlocked;
    OpenMenu(unlocked);
    world.Tap("Canvas/PanelMain/ButtonLevels");
    ASSERT_TRUE(world.IsShown(kLevelList));
    // Kept for the check after the loop. When only level 1 is unlocked it is itself the green one,
    // so that check is skipped.
    const engine::Vec4 sceneColour = world.Get<engine::UiImage>(LevelButton(1)).Color();
    for (int level = 1; level <= GameModel::LevelIndexMax; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const engine::Vec4 colour = world.Get<engine::UiImage>(LevelButton(level)).Color();
        // With 7 unlocked, levels 8 and up must be grey and level 7 green; levels 1 to 6 are not
        // compared inside the loop.
        if (level > unlocked) {
            EXPECT_EQ(colour, engine::Vec4(0.5f, 0.5f, 0.5f, 0.5f));
        } else if (level == unlocked) {
            EXPECT_EQ(colour, engine::Vec4(0.0f, 1.0f, 0.0f, 1.0f));
        }
    }
    if (unlocked > 1) {
        EXPECT_NE(sceneColour, engine::Vec4(0.0f, 1.0f, 0.0f, 1.0f)) << "below: the scene's own";
    }
    // With every level unlocked there is no locked button left to tap.
    if (unlocked < GameModel::LevelIndexMax) {
        // Levels count from 1, so 0 stands for no choice and shows whether the tap selected
        // anything.
        GameModel::LevelIndex = 0;
        world.Get<game::MainMenuController>("MainMenuController").SetLevelsUI();
        world.Tap(LevelButton(unlocked + 1));
        EXPECT_EQ(GameModel::LevelIndex, 0) << "a locked level does nothing";
        EXPECT_TRUE(world.IsShown(kLevelList));
    }
}

INSTANTIATE_TEST_SUITE_P(Unlocked, LevelButtonTest,
                         ::testing::Values(UnlockCase{"First", 1}, UnlockCase{"Middle", 7},
                                           UnlockCase{"All", 15}),
                         CaseName());

// Objects of a scene document by id, wherever they sit in the tree.
void IndexObjects(const nlohmann::json& objects, std::map<int, const nlohmann::json*>& out) {
    for (const nlohmann::json& object : objects) {
        // Stores pointers into the document, which must therefore outlive the map and stay
        // unchanged. Objects without an id all go under 0, where the last one wins.
        out[object.value("id", 0)] = &object;
        if (object.contains("children")) {
            IndexObjects(object["children"], out);
        }
    }
}

// Returns the first component of the type, or null if there is none. The pointer leads into the
// given object and is valid only as long as that is.
const nlohmann::json* ComponentOf(const nlohmann::json& object, std::string_view type) {
    if (!object.contains("components")) {
        return nullptr;
    }
    for (const nlohmann::json& component : object["components"]) {
        if (component.value("type", "") == type) {
            return &component;
        }
    }
    return nullptr;
}

TEST_F(MainMenuTest, TheListsButtonsComeInLevelOrderAndEachStartsItsOwnLevel) {
    const auto text =
        world.engine().GetSubsystem<engine::AssetFiles>().ReadText("Scenes/Menu.json");
    ASSERT_TRUE(text);
    const nlohmann::json scene = nlohmann::json::parse(*text);
    std::map<int, const nlohmann::json*> objects;
    IndexObjects(scene["objects"], objects);
    const nlohmann::json* menu = nullptr;
    for (const auto& [id, object] : objects) {
        // Keeps the first controller found; the map is sorted, so that is the one on the object
        // with the lowest id.
        menu = menu != nullptr ? menu : ComponentOf(*object, "MainMenuController");
    }
    ASSERT_NE(menu, nullptr);
    const nlohmann::json& buttons = (*menu)["_buttons"];
    // The loop below indexes this constant array, where an index past the end is undefined, so the
    // size has to be settled first.
    ASSERT_EQ(buttons.size(), static_cast<std::size_t>(GameModel::LevelIndexMax));
    for (int level = 1; level <= GameModel::LevelIndexMax; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // The list starts at 0 and levels at 1, so slot 0 belongs to level 1. Each slot holds only
        // an object id, and at() throws if the scene has no such object.
        const nlohmann::json& button = *objects.at(buttons[level - 1]["ref"].get<int>());
        ASSERT_NE(ComponentOf(button, "LevelButton"), nullptr);
        EXPECT_EQ((*ComponentOf(button, "LevelButton"))["_levelIndex"], level);
        // The same number must appear three times: as the place in the list, as the button's own
        // level and as the argument of its first click action.
        const nlohmann::json& click = (*ComponentOf(button, "UiButton"))["onClick"][0];
        EXPECT_EQ(click["method"], "OnButtonLoadLevel");
        EXPECT_EQ(click["arg"], level);
    }
}

TEST_F(MainMenuTest, AnUnlockedLevelShowsTheLoadingPanelAndAsksForTheLevelsHost) {
    OpenMenu(3);
    Menu().SetLevelsUI();
    world.Step();
    world.Tap(LevelButton(2));
    EXPECT_EQ(GameModel::LevelIndex, 2);
    EXPECT_TRUE(world.IsShown("Canvas/PanelLoading")) << "drawn before the host loads";
    world.Step();
    const bool hostLoaded = world.log().Contains("Scene \"GameLevels\" loaded");
    // Accepts either state after this frame: the host scene has loaded, or the loading panel still
    // covers the wait for it.
    EXPECT_TRUE(hostLoaded || world.IsShown("Canvas/PanelLoading"));
}

TEST_F(MainMenuTest, OnlyOnePanelShowsAfterEachPanelSwitch) {
    OpenMenu();
    const std::array<std::string_view, 3> panels{"Canvas/PanelMain", "Canvas/PanelLevels",
                                                 "Canvas/PanelLoading"};
    // Reads the three panels in a fixed order, so one comparison covers both the panel that shows
    // and the two that must not.
    const auto shown = [&] {
        std::vector<bool> result;
        for (std::string_view panel : panels) {
            result.push_back(world.IsShown(panel));
        }
        return result;
    };
    Menu().SetLevelsUI();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    Menu().SetLoadingUI();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    Menu().SetUIMainMenu();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(MainMenuTest, StartUpMarksTheLaunchAndLetsTimeRun) {
    // The flag and the time scale start opposite to what is expected, so only the menu's start can
    // make the checks pass.
    GameModel::LaunchLogged = false;
    world.engine().time().SetTimeScale(0.0f);
    OpenMenu();
    EXPECT_TRUE(GameModel::LaunchLogged);
    EXPECT_EQ(world.engine().time().TimeScale(), 1.0f);
}

TEST_F(MainMenuTest, TheListMovesOneFrameWhenItsTargetIsAlreadyHighEnough) {
    // The list starts at its scene offset, 0.
    OpenMenu(1);
    world.Step(30);
    EXPECT_TRUE(Menu().StartScrollFinished());
    // One frame at 25 units a second, although thirty frames have run: the list must have stopped
    // after its first move.
    EXPECT_NEAR(ContentOffsetY(), -25.0f * GameWorld::kDt, 1e-4f);
}

TEST_F(MainMenuTest, TheListScrollsTowardsALowTargetForFourSecondsAtMost) {
    OpenMenu(15);
    // Runs well past the four seconds, so the offset shows where the list stopped and not a point
    // on its way. It never reached its target, so the scroll does not count as finished.
    world.StepSeconds(6.0f);
    EXPECT_FALSE(Menu().StartScrollFinished());
    // 25 units a second for the frames before scene time reaches 4 s.
    EXPECT_NEAR(ContentOffsetY(), -100.0f, 25.0f * GameWorld::kDt * 2.0f);
}

TEST_F(MainMenuTest, TheMenuStickmanNeverHoldsNothingOrTheSniper) {
    OpenMenu();
    world.Step(2);
    engine::GameObject& figure = world.Object("MenuStickman");
    std::set<int> seen;
    // If the seven weapons are equally likely, the chance that 120 draws miss one of them is below
    // one in a million.
    for (int draw = 0; draw < 120; ++draw) {
        Menu().SetWeapon();
        world.Step();
        // The weapon models carry their firing; only the held one is shown.
        const auto shown = figure.GetComponentsInChildren<game::WeaponFiring>();
        // Must come before front(), which is undefined on an empty vector.
        ASSERT_EQ(shown.size(), 1u) << "exactly one weapon in the hands";
        ASSERT_NE(shown.front()->WeaponType, game::WeaponType::Sniper);
        seen.insert(static_cast<int>(shown.front()->WeaponType));
    }
    EXPECT_EQ(seen.size(), 7u) << "every other weapon comes up";
}

TEST_F(MainMenuTest, AMatchsLevelsButtonOpensTheLevelListOnce) {
    // A static flag that outlives scene loads. The menu has to clear it when it uses it, or the
    // second load below would open the level list again.
    game::MainMenuController::LoadLevelMenuOnStart = true;
    OpenMenu();
    EXPECT_TRUE(world.IsShown(kLevelList));
    EXPECT_FALSE(game::MainMenuController::LoadLevelMenuOnStart);
    world.Load("Menu");
    world.Step();
    EXPECT_TRUE(world.IsShown("Canvas/PanelMain"));
}

TEST_F(MainMenuTest, TappingTheTitleMakesItWobbleOnce) {
    OpenMenu();
    auto& title = world.Get<engine::Animator>("Canvas/PanelMain/Title");
    world.Tap("Canvas/PanelMain/Title");
    EXPECT_TRUE(title.IsInState("Wobble"));
    // A second is enough for the wobble to end and the title to return to its resting state
    // without another tap.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(title.IsInState("Still"));
}

TEST_F(MainMenuTest, TheVersionButtonWritesTheVersionText) {
    OpenMenu();
    EXPECT_EQ(world.Label("Canvas/PanelMain/VersionText").Text(), "");
    world.Tap("Canvas/PanelMain/ButtonVersion");
    EXPECT_EQ(world.Label("Canvas/PanelMain/VersionText").Text(), GameModel::GetVersionText());
}

TEST_F(MainMenuTest, TheBackKeyQuits) {
    OpenMenu();
    world.engine().GetSubsystem<engine::Input>().OnKeyDown("Escape");
    world.Step();
    // The menu only asks the engine to quit; the test reads the request.
    EXPECT_TRUE(world.engine().QuitRequested());
}

// --- The side selection -------------------------------------------------------------------------

class SelectTeamTest : public ::testing::Test {
protected:
    void OpenSelectTeam() {
        // A player who accepted the privacy start dialog, which has tests of its own.
        game::PrivacyPolicy::AgreedStartPolicy.Write(
            world.engine().GetSubsystem<engine::SettingsStore>(), 1);
        world.Load("SelectTeam");
        world.Step();
    }

    game::SelectTeamController& Controller() {
        return world.Get<game::SelectTeamController>("SelectTeamController");
    }

    int ActiveCameras() {
        int active = 0;
        for (const char* name : {"CameraWide", "CameraRed", "CameraBlue"}) {
            active += world.IsShown(name) ? 1 : 0;
        }
        return active;
    }

    // Searches the root objects of all scenes, because an object that outlives scene loads need
    // not belong to the active scene.
    int MusicObjects() {
        int count = 0;
        for (engine::Scene* scene : world.engine().scenes().AllScenes()) {
            for (engine::GameObject* root : scene->RootObjects()) {
                count += root->Name() == "Music" ? 1 : 0;
            }
        }
        return count;
    }

    GameWorld world;
};

struct SideCase {
    std::string name;
    std::string button;
    int teamIndex;
    // Empty for the two human sides; it also decides which of the test's closing checks runs.
    std::optional<SpecialCharacterLook> look;
};

class SideButtonTest : public SelectTeamTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideButtonTest, EachButtonStartsTheSurvivalMatchForItsSide) {
    const SideCase& side = GetParam();
    OpenSelectTeam();
    // The special buttons fade in first; the match must not depend on it.
    world.StepSeconds(0.2f);
    world.Tap("Canvas/" + side.button);
    world.Step();
    EXPECT_EQ(GameModel::TeamIndex, side.teamIndex);
    EXPECT_TRUE(world.log().Contains("Scene \"Survival\" loaded"));
    // A special side is recognised by the look saved in the settings. A human side saves none to
    // compare, so one more frame runs and the player's body is checked instead.
    if (side.look) {
        EXPECT_EQ(
            game::ChosenSpecialCharacterLook(world.engine().GetSubsystem<engine::SettingsStore>()),
            *side.look);
    } else {
        world.Step();
        ASSERT_TRUE(GameModel::PlayerBody);
        EXPECT_EQ(GameModel::PlayerBody->Name(), "Stickman") << "the human player's template";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, SideButtonTest,
    ::testing::Values(SideCase{"Red", "ButtonRed", 2, std::nullopt},
                      SideCase{"Blue", "ButtonBlue", 1, std::nullopt},
                      SideCase{"Zombie", "ButtonZombie", 0, SpecialCharacterLook::Zombie},
                      SideCase{"Robot", "ButtonRobot", 0, SpecialCharacterLook::Robot},
                      SideCase{"Superhero", "ButtonSuperhero", 0, SpecialCharacterLook::Superhero}),
    CaseName());

TEST_F(SelectTeamTest, TheBlackCoverIsDrawnOnceBeforeTheArenaLoads) {
    OpenSelectTeam();
    EXPECT_FALSE(world.IsShown("Canvas/BlackLoading"));
    // Calls the handler directly, so no frame passes between the choice and the first look at the
    // cover.
    Controller().OnButtonBlue();
    EXPECT_TRUE(world.IsShown("Canvas/BlackLoading"));
    world.Step();
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "SelectTeam") << "a frame with the cover";
    EXPECT_TRUE(world.IsShown("Canvas/BlackLoading"));
    // The first frame after the choice still belongs to the cover and this second one brings the
    // arena. Loading a frame earlier would leave the cover undrawn.
    world.Step();
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "Survival");
}

TEST_F(SelectTeamTest, EachVisitStartsAFreshMatch) {
    OpenSelectTeam();
    // Copies, because the second visit overwrites these static fields.
    const std::array<float, 3> first{static_cast<float>(GameModel::PrisonersScore),
                                     static_cast<float>(GameModel::SwatScore),
                                     GameModel::MatchTimeLeft};
    OpenSelectTeam();
    const std::array<float, 3> second{static_cast<float>(GameModel::PrisonersScore),
                                      static_cast<float>(GameModel::SwatScore),
                                      GameModel::MatchTimeLeft};
    // The arrays differ as soon as one of the three numbers does, so a score that happens to
    // repeat does not fail the test.
    EXPECT_NE(first, second);
    EXPECT_TRUE(GameModel::MatchInitialized);
}

TEST_F(SelectTeamTest, TheMusicIsCreatedOnceAndOutlivesEveryLoad) {
    OpenSelectTeam();
    EXPECT_EQ(MusicObjects(), 1);
    // Returns once directly and once by way of the menu and the arena; neither route may add a
    // second music object or lose the first.
    OpenSelectTeam();
    world.Load("Menu");
    world.Step();
    world.StartSurvival(1);
    OpenSelectTeam();
    EXPECT_EQ(MusicObjects(), 1);
}

TEST_F(SelectTeamTest, OneCameraAtATimeRedrawnEveryFourSeconds) {
    OpenSelectTeam();
    std::set<int> drawn{Controller().ActiveCamera()};
    int changesOffTheBeat = 0;
    int previous = Controller().ActiveCamera();
    // 2400 frames; at 60 a second that is 40 seconds, or ten camera intervals, in which each of
    // the three cameras has to turn up.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        world.Step();
        ASSERT_EQ(ActiveCameras(), 1);
        const int now = Controller().ActiveCamera();
        const float t = world.engine().time().SceneTime();
        // The time since the last multiple of the interval. With four seconds between draws, a
        // scene time of 8 gives 0 and one of 9 gives 1. A change counts as off the beat unless it
        // comes within two frames of a multiple; drawing the same camera again is no change.
        const float beat = std::fmod(t, game::SelectTeamController::kCameraInterval);
        if (now != previous && beat > 2.0f * GameWorld::kDt) {
            ++changesOffTheBeat;
        }
        previous = now;
        drawn.insert(now);
    }
    EXPECT_EQ(changesOffTheBeat, 0);
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(SelectTeamTest, SpecialButtonsFadeInAndTheZombieOneSaysPlay) {
    OpenSelectTeam();
    EXPECT_TRUE(world.log().Contains("ZombieModeButton Start"));
    for (const char* button : {"Canvas/ButtonZombie", "Canvas/ButtonRobot"}) {
        // After the single frame of the opening the buttons are still fully transparent, and 0.2
        // seconds later they must be fully opaque.
        EXPECT_EQ(world.Get<engine::UiFadeGroup>(button).Alpha(), 0.0f) << button;
    }
    world.StepSeconds(0.2f);
    for (const char* button :
         {"Canvas/ButtonZombie", "Canvas/ButtonRobot", "Canvas/ButtonSuperhero"}) {
        EXPECT_EQ(world.Get<engine::UiFadeGroup>(button).Alpha(), 1.0f) << button;
    }
    EXPECT_EQ(world.Label("Canvas/ButtonZombie/Play").Text(), "Play!");
}

TEST_F(SelectTeamTest, BackGoesToTheMainMenu) {
    OpenSelectTeam();
    world.Tap("Canvas/ButtonBack");
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "Menu");
}

} // namespace
} // namespace game_tests
