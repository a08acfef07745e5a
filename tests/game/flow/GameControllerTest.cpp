/*
 * Drives the survival arena through a GameWorld: a test starts the scene, steps it by frames or
 * seconds, and then checks GameModel, the log, the canvas and the active scene. GameModel is
 * reached through static members, so tests can force a clock, score or health value and let the
 * running controller react to it. What the start itself reads, such as the team, the launch flag
 * or the stored launch count, has to be set before the scene loads. Values that steer a running
 * match are set after it. Scene changes take effect while stepping, so a restart or button tap is
 * followed by at least one step before its result is checked.
 */
#include "game/flow/GameController.h"

#include "engine/animation/Animator.h"
#include "engine/content/AssetFiles.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/platform/SettingsStore.h"
#include "game/enemies/EnemyStickman.h"
#include "game/model/GameModel.h"
#include "game/player/StickmanController.h"
#include "game/spawning/EnemySpawner.h"
#include "game/ui/MainMenuController.h"
#include "support/GameWorld.h"

#include <array>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace game_tests {
namespace {

using game::GameModel;

// GoogleTest builds a new fixture object for each test, so each test gets its own world. The
// parameterised suites below derive from it to reuse the same helpers.
class SurvivalControllerTest : public ::testing::Test {
protected:
    // Looks the controller up again on each call, because a reload replaces the scene's objects. A
    // reference kept from before a restart must not be used after it.
    game::GameController& Controller() { return world.Get<game::GameController>("GameController"); }
    // Counts load lines in the log, so 1 means the arena was loaded once and 2 means it was
    // reloaded once.
    int SurvivalLoads() { return world.log().Count("Scene \"Survival\" loaded"); }

    GameWorld world;
};

// Counts raises of a model event with an argument.
struct DamageCounter {
    void OnDamaged(bool fromEnemy) {
        ++count;
        lastFromEnemy = fromEnemy;
    }
    int count = 0;
    // Starts as true so that a check for false passes only if the event really delivered false.
    bool lastFromEnemy = true;
};

TEST_F(SurvivalControllerTest, FirstStartSendsTheStartUpLinesInOrder) {
    world.StartSurvival();
    // The difficulty is rolled during the start, so its name is read back afterwards and built
    // into the expected lines.
    const std::string difficulty = GameModel::GetDifficultyName();
    const auto events = world.log().LinesStartingWith("Log event");
    const std::vector<std::string> expected{
        EventLine("Set Difficulty = " + difficulty, difficulty),
        EventLine("Installed App", difficulty),
        EventLine("LaunchApp", difficulty),
        EventLine("LaunchAppCount = ", difficulty),
        EventLine("StartGame", difficulty),
        "Log event start= v1.06  ( " + difficulty + " ) GameProgress",
    };
    // Comparing the whole list makes an extra, missing or swapped line fail, not just a wrong
    // text.
    EXPECT_EQ(events, expected);
    // A fresh installation counts 1 before its first start.
    EXPECT_EQ(GameModel::AppLaunchCount(), 2);
    EXPECT_TRUE(GameModel::DifficultyModeSet());
    EXPECT_TRUE(GameModel::LoggedInstalledApp());
}

TEST_F(SurvivalControllerTest, LaterStartsOnlyCountTheLaunchAndStartTheGame) {
    world.StartSurvival();
    // Marks the end of the log before the restart, so that the lines of the first start are left
    // out of the comparison below.
    const std::size_t from = world.log().Lines().size();
    Controller().OnRestart();
    world.Step(2);
    const std::string difficulty = GameModel::GetDifficultyName();
    const std::vector<std::string> expected{
        EventLine("OnRestart", difficulty),
        EventLine("StartGame", difficulty),
        "Log event start= v1.06  ( " + difficulty + " ) GameProgress",
    };
    EXPECT_EQ(world.log().LinesStartingWith("Log event", from), expected);
    // The count goes from 1 on a fresh installation to 2 at the first start and 3 at the restart,
    // so a reload of the arena counts as a launch too.
    EXPECT_EQ(GameModel::AppLaunchCount(), 3);
}

TEST_F(SurvivalControllerTest, LaunchLoggedByTheMenuIsNotSentAgain) {
    // Must be set before the start, because the launch line is sent while the arena starts. The
    // flag suppresses only that line: the count still rises from 1 to 2.
    GameModel::LaunchLogged = true;
    world.StartSurvival();
    EXPECT_EQ(world.log().Count(EventLine("LaunchApp", GameModel::GetDifficultyName())), 0);
    EXPECT_EQ(GameModel::AppLaunchCount(), 2);
}

TEST(SurvivalControllerStoreTest, DifficultyIsRolledOncePerInstallation) {
    testing_support::TempDir data;
    std::string first;
    {
        GameWorld world({.dataDir = data.Path()});
        world.StartSurvival();
        first = GameModel::GetDifficultyName();
    }
    // A different seed means that a second roll could give another difficulty, so an equal name
    // speaks for the stored one being used.
    GameWorld world({.seed = 99, .dataDir = data.Path()});
    world.StartSurvival();
    EXPECT_EQ(GameModel::GetDifficultyName(), first);
    EXPECT_TRUE(world.log()
                    .LinesStartingWith("Log event = v1.06  ( " + first + " ) Set Difficulty")
                    .empty());
    EXPECT_TRUE(world.log().LinesStartingWith(EventLine("Installed App", first)).empty());
    // Both worlds add to the same stored count: 1 when fresh, 2 after the first start, 3 after the
    // second.
    EXPECT_EQ(GameModel::AppLaunchCount(), 3);
}

// Adding 1 to the largest int would be signed overflow, which is undefined behaviour in C++, so
// the count has to saturate. The value goes into the settings before the start that would raise
// it.
TEST_F(SurvivalControllerTest, ALaunchCountAtTheIntLimitStaysThere) {
    world.engine().GetSubsystem<engine::SettingsStore>().SetInt("APP_LAUNCH_COUNT",
                                                                std::numeric_limits<int>::max());
    world.StartSurvival();
    EXPECT_EQ(GameModel::AppLaunchCount(), std::numeric_limits<int>::max());
}

struct SideCase {
    const char* name;
    int team;
    // A pointer to a const getter of the spawner, so that one test body can read the list of
    // either side.
    game::EnemySpawner::SpawnPoints const& (game::EnemySpawner::*points)() const;

    // GoogleTest finds this function by argument-dependent lookup and prints the case's name
    // instead of its raw bytes.
    friend void PrintTo(const SideCase& c, std::ostream* out) { *out << c.name; }
};

class PlayerPlacementTest : public SurvivalControllerTest,
                            public ::testing::WithParamInterface<SideCase> {};

TEST_P(PlayerPlacementTest, PlayerStartsAtASpawnPointOfItsSide) {
    // The side has to be chosen before the scene loads, as the controller places the player
    // according to it.
    game::GameModel::TeamIndex = GetParam().team;
    world.Load("Survival");
    const auto& spawner = world.Get<game::EnemySpawner>("EnemySpawner");
    // Positions are copied before the first step, so the comparison does not depend on what the
    // spawner does with its points later.
    std::vector<engine::Vec3> points;
    for (const auto& point : (spawner.*GetParam().points)()) {
        points.push_back(point->transform().Position());
    }
    world.Step();
    const engine::Transform* player = Controller().PlayerTransform();
    ASSERT_NE(player, nullptr);
    const engine::Vec3 at = player->Position();
    const bool atAPoint = std::any_of(points.begin(), points.end(), [&](engine::Vec3 point) {
        // Only x and z are compared, so the player may stand at another height than the spawn
        // point. The 0.01 allows for small shifts and rounding.
        return glm::distance(glm::vec2(point.x, point.z), glm::vec2(at.x, at.z)) < 0.01f;
    });
    EXPECT_TRUE(atAPoint) << at.x << " " << at.z;
}

INSTANTIATE_TEST_SUITE_P(Sides, PlayerPlacementTest,
                         ::testing::Values(SideCase{"Swat", 1, &game::EnemySpawner::PositionsSWAT},
                                           SideCase{"Prisoners", 2,
                                                    &game::EnemySpawner::PositionsPrisoners}),
                         CaseName());

TEST_F(SurvivalControllerTest, StandardPlayerGetsTheStartPistolATenthOfASecondIn) {
    world.StartSurvival();
    ASSERT_TRUE(GameModel::Player);
    EXPECT_EQ(GameModel::CurrentWeapon, game::WeaponType::None);
    // The extra 0.02 s puts the check safely past the tenth of a second, whatever frame the weapon
    // is handed over in.
    world.StepSeconds(0.12f);
    EXPECT_EQ(GameModel::CurrentWeapon, game::WeaponType::Pistol1);
}

TEST_F(SurvivalControllerTest, SpecialCharacterRegeneratesATenthPerSecondAfterThreeSeconds) {
    world.StartSurvival(0);
    GameModel::DrainHealth(0.5f);
    world.StepSeconds(2.5f);
    EXPECT_NEAR(GameModel::Health(), 0.5f, 1e-5f);
    // This ends 6 s into the scene, so only 3 of these 3.5 s heal: 0.5 + 3 * 0.1 = 0.8.
    world.StepSeconds(3.5f);
    // Regeneration starts once the scene is 3 s old.
    EXPECT_NEAR(GameModel::Health(), 0.5f + 0.1f * 3.0f, 0.01f);
    // Six seconds is far beyond the tenth of a second after which a standard player is armed, so
    // this character gets no start pistol.
    EXPECT_EQ(GameModel::CurrentWeapon, game::WeaponType::None);
}

TEST_F(SurvivalControllerTest, StarvingHumanLosesAHundredthPerSecondReportedEveryFrame) {
    world.StartSurvival();
    GameModel::SetFood(0.005f);
    DamageCounter damage;
    GameModel::PlayerDamaged.Subscribe(damage, &DamageCounter::OnDamaged);
    // Sixty frames make one second, so the loss is 0.01 in total, or about 0.00017 a frame. Each
    // of these small losses raises the event once, hence the count of 60.
    world.Step(60);
    // The event is static and outlives the local counter, so the counter has to be unsubscribed
    // before it goes out of scope.
    GameModel::PlayerDamaged.Unsubscribe(damage, &DamageCounter::OnDamaged);
    EXPECT_NEAR(GameModel::Health(), 0.99f, 1e-4f);
    EXPECT_EQ(damage.count, 60);
    EXPECT_FALSE(damage.lastFromEnemy);
}

TEST_F(SurvivalControllerTest, TeamsScoreOnlyOnceTheArenaHasSettled) {
    world.StartSurvival();
    // The sum is compared because a point may go to either side.
    const int start = GameModel::PrisonersScore + GameModel::SwatScore;
    world.StepSeconds(2.0f);
    EXPECT_EQ(GameModel::PrisonersScore + GameModel::SwatScore, start);
    world.StepSeconds(30.0f);
    // One point every 3 to 9 seconds.
    const int gained = GameModel::PrisonersScore + GameModel::SwatScore - start;
    // With one point every 9 s, 30 s give at least 3 points; with one every 3 s, they give at most
    // 10.
    EXPECT_GE(gained, 3);
    EXPECT_LE(gained, 10);
}

TEST_F(SurvivalControllerTest, SideTenBehindCatchesUpInTheSameStep) {
    world.StartSurvival();
    world.StepSeconds(3.0f);
    // The gap of 15 stays at 10 or more whichever side gets the next point: it becomes 16 or 14.
    // The catch-up is therefore due in both cases.
    GameModel::PrisonersScore = 20;
    GameModel::SwatScore = 5;
    // Stops at the first frame in which the sum leaves 25, so exactly one score step is examined.
    // The limit of 600 frames is 10 s, longer than the longest wait of 9 s.
    for (int frame = 0; frame < 600 && GameModel::PrisonersScore + GameModel::SwatScore == 25;
         ++frame) {
        world.Step();
    }
    const int swatGain = GameModel::SwatScore - 5;
    const int prisonersGain = GameModel::PrisonersScore - 20;
    ASSERT_GT(swatGain + prisonersGain, 0) << "no score step within 10 s";
    // The point went to either side, then SWAT, still 10 or more behind, gained 2 to 5.
    EXPECT_LE(prisonersGain, 1);
    // The term 1 - prisonersGain is the ordinary point if SWAT got it. With gains of 0 and 4, SWAT
    // had 1 ordinary point and 3 for catching up; with gains of 1 and 4, all 4 are catch-up.
    EXPECT_GE(swatGain - (1 - prisonersGain), 2);
    EXPECT_LE(swatGain - (1 - prisonersGain), 5);
}

TEST_F(SurvivalControllerTest, MatchClockRunningOutOpensTheVictoryScene) {
    world.StartSurvival();
    GameModel::MatchTimeLeft = 0.05f;
    world.StepSeconds(0.1f);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "TeamVictory");
}

TEST_F(SurvivalControllerTest, PausedMatchStandsStill) {
    world.StartSurvival();
    world.Tap("Canvas/Game/ButtonPause");
    ASSERT_EQ(world.engine().time().TimeScale(), 0.0f);
    EXPECT_TRUE(world.IsShown("Canvas/GamePause"));
    // With so little time left, a clock that still ran would end the match within the next second,
    // so staying in the arena shows that the pause holds it.
    GameModel::MatchTimeLeft = 0.05f;
    const float survived = GameModel::TimeSurvived;
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(GameModel::MatchTimeLeft, 0.05f);
    EXPECT_FLOAT_EQ(GameModel::TimeSurvived, survived);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "Survival");

    world.Tap("Canvas/GamePause/ButtonResume");
    EXPECT_EQ(world.engine().time().TimeScale(), 1.0f);
    EXPECT_TRUE(world.IsShown("Canvas/Game"));
    EXPECT_FALSE(world.IsShown("Canvas/GamePause"));
}

struct BestTimeCase {
    const char* name;
    float best;
    float survived;
    float storedAfter;
    bool newBest;

    friend void PrintTo(const BestTimeCase& c, std::ostream* out) { *out << c.name; }
};

class GameOverTest : public SurvivalControllerTest,
                     public ::testing::WithParamInterface<BestTimeCase> {};

TEST_P(GameOverTest, StoresOnlyABetterTime) {
    const BestTimeCase& c = GetParam();
    world.StartSurvival();
    GameModel::SetHighScore(c.best);
    // The time is set and the game ended without a step in between, so no frame time is added and
    // the stored value can be compared with the case's own number.
    GameModel::TimeSurvived = c.survived;
    GameModel::RaiseGameOver();
    EXPECT_FLOAT_EQ(GameModel::HighScore(), c.storedAfter);
    EXPECT_EQ(GameModel::NewHighScore, c.newBest);
}

// The equal case fixes the comparison as strictly greater: matching the best time is no new
// record. The first case starts from a best time of 0, which any positive time beats.
INSTANTIATE_TEST_SUITE_P(BestTimes, GameOverTest,
                         ::testing::Values(BestTimeCase{"Better", 10.0f, 12.5f, 12.5f, true},
                                           BestTimeCase{"Worse", 10.0f, 9.6f, 10.0f, false},
                                           BestTimeCase{"Equal", 10.0f, 10.0f, 10.0f, false},
                                           BestTimeCase{"First", 0.0f, 0.5f, 0.5f, true}),
                         CaseName());

TEST_F(SurvivalControllerTest, GameEndsOnceThenTheArenaReloadsWithTheMatchGoingOn) {
    world.StartSurvival(1, GameWorld::Enemies::Spawn);
    // This reference belongs to the first arena and is used only before the reload.
    auto& spawner = world.Get<game::EnemySpawner>("EnemySpawner");
    world.StepSeconds(2.0f);
    const int prisoners = GameModel::PrisonersScore;
    const int swat = GameModel::SwatScore;
    GameModel::TimeSurvived = 30.0f;
    GameModel::RaiseGameOver();
    // The second game over comes with a better time on purpose. If it were handled again, the high
    // score would become 40 instead of staying at 30.
    GameModel::TimeSurvived = 40.0f;
    GameModel::RaiseGameOver();

    const std::string difficulty = GameModel::GetDifficultyName();
    EXPECT_EQ(world.log().Count(EventLine("GameOverAction", difficulty)), 1);
    EXPECT_EQ(world.log().Count("Log event end = v1.06  ( " + difficulty + " ) GameProgress"), 1);
    EXPECT_FLOAT_EQ(GameModel::HighScore(), 30.0f);
    EXPECT_FALSE(spawner.Enabled());
    EXPECT_FALSE(world.IsShown("Canvas/Game"));
    EXPECT_FALSE(Controller().IsGameRunning());

    // The survival clock has stopped while the match clock runs on; the reload comes 60
    // frames (one second) after the game over.
    const float matchLeft = GameModel::MatchTimeLeft;
    // Stops one frame short of the reload, to pin the delay to exactly 60 frames.
    world.Step(59);
    EXPECT_FLOAT_EQ(GameModel::TimeSurvived, 40.0f);
    EXPECT_LT(GameModel::MatchTimeLeft, matchLeft);
    EXPECT_EQ(SurvivalLoads(), 1);

    world.Step();
    EXPECT_EQ(SurvivalLoads(), 2);
    world.Step();
    EXPECT_TRUE(Controller().IsGameRunning());
    // The survival clock starts again from zero and has run for a single frame, whereas the scores
    // and the match clock below carry on from before the reload.
    EXPECT_FLOAT_EQ(GameModel::TimeSurvived, world.engine().time().DeltaTime());
    EXPECT_GE(GameModel::PrisonersScore, prisoners);
    EXPECT_GE(GameModel::SwatScore, swat);
    EXPECT_LT(GameModel::MatchTimeLeft, matchLeft);
}

TEST_F(SurvivalControllerTest, MatchClockEndingAfterTheGameWinsOverTheReload) {
    world.StartSurvival();
    GameModel::RaiseGameOver();
    // The match ends after 0.5 s, before the reload due one second after the game over. Stepping
    // 1.5 s passes both moments, and the load count of 1 shows that the reload was dropped.
    GameModel::MatchTimeLeft = 0.5f;
    world.StepSeconds(1.5f);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "TeamVictory");
    EXPECT_EQ(SurvivalLoads(), 1);
}

TEST_F(SurvivalControllerTest, MatchClockAndReloadInTheSameFrameShowTheVictory) {
    world.StartSurvival();
    GameModel::RaiseGameOver();
    // The reload falls due 60 frames after the game over; the match clock runs out in the
    // same frame.
    world.Step(59);
    // Less than one frame of about 0.017 s, so the clock runs out in the very next step, which is
    // also the 60th.
    GameModel::MatchTimeLeft = 0.001f;
    world.Step();
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "TeamVictory");
    // Steps on past the shared frame, to catch a reload that is merely late and would replace the
    // victory scene.
    world.StepSeconds(0.5f);
    EXPECT_EQ(world.engine().scenes().ActiveSceneName(), "TeamVictory");
    EXPECT_EQ(SurvivalLoads(), 1);
}

TEST_F(SurvivalControllerTest, RestartButtonOfThePausePanelReloadsTheArena) {
    world.StartSurvival();
    world.Tap("Canvas/Game/ButtonPause");
    world.Tap("Canvas/GamePause/ButtonRestart");
    world.Step();
    EXPECT_TRUE(world.log().Contains(EventLine("OnRestart", GameModel::GetDifficultyName())));
    EXPECT_EQ(SurvivalLoads(), 2);
    // Pausing set the time scale to 0. Unless the restart puts it back to 1, the new arena would
    // stand still.
    EXPECT_EQ(world.engine().time().TimeScale(), 1.0f);
    EXPECT_TRUE(GameModel::Enemies.has_value());
}

// The living gun stickmen of each team that the registry lists, as TeamStickmenAlive counts.
std::array<int, 3> RegisteredStickmenPerTeam() {
    // Indexed by team number. Sides 1 and 2 are the playing ones, so slot 0 is there to keep the
    // index equal to the number.
    std::array<int, 3> alive{};
    for (const auto& entry :
         GameModel::Enemies.value_or(std::vector<engine::Handle<game::EnemyBase>>{})) {
        // The cast yields null for other kinds of enemy and for an empty handle, and both are
        // skipped.
        const auto* stickman = dynamic_cast<const game::EnemyStickman*>(entry.Get());
        if (stickman != nullptr && !stickman->gameObject().IsDestroyed()) {
            alive.at(static_cast<std::size_t>(stickman->Team)) += 1;
        }
    }
    return alive;
}

TEST_F(SurvivalControllerTest, TheSidesCountTheirLivingStickmenAcrossRestarts) {
    world.StartSurvival(1, GameWorld::Enemies::Spawn);
    // Repeated because a count that is not reset on a restart would drift further from the
    // registry with each round.
    for (int restart = 0; restart < 3; ++restart) {
        world.StepSeconds(6.0f);
        const std::array<int, 3> registered = RegisteredStickmenPerTeam();
        // Without living stickmen the comparison below would match zeros with zeros and prove
        // nothing.
        ASSERT_GT(registered[1] + registered[2], 0);
        EXPECT_EQ(GameModel::TeamStickmenAlive, registered) << "restart " << restart;
        Controller().OnRestart();
        world.Step();
    }
}

TEST_F(SurvivalControllerTest, SpeechButtonAsksEveryoneForFriendship) {
    struct Listener {
        void OnSpeech() { ++heard; }
        int heard = 0;
    } listener;
    world.StartSurvival();
    GameModel::FriendlySpeech.Subscribe(listener, &Listener::OnSpeech);
    world.Tap("Canvas/Game/ButtonSpeech");
    // Unsubscribed before the checks, since the static event would otherwise outlive the local
    // listener.
    GameModel::FriendlySpeech.Unsubscribe(listener, &Listener::OnSpeech);
    EXPECT_EQ(listener.heard, 1);
    EXPECT_TRUE(world.log().Contains("OnSpeechFriendly"));
    EXPECT_TRUE(
        world.Get<engine::Animator>("Canvas/Game/SpeechBubble").IsInState("SpeechFriendly"));
}

TEST(SurvivalControllerMenuTest, MenuButtonsLogAndLeaveForTheirScenes) {
    struct Case {
        const char* method;
        const char* event;
        const char* scene;
        bool levelMenu;
    };
    for (const Case& c : {Case{"OnLoadMenu", "OnLoadMenu", "SelectTeam", false},
                          Case{"OnLoadLevels", "OnLoadLevels", "Menu", true}}) {
        GameWorld fresh;
        // A static flag that survives the world, so it is cleared before each case and again after
        // the loop, to keep one case or test from affecting the next.
        game::MainMenuController::LoadLevelMenuOnStart = false;
        fresh.StartSurvival();
        auto& controller = fresh.Get<game::GameController>("GameController");
        // The method is called by its name through the registry, so this also fails if the name is
        // not registered.
        ASSERT_TRUE(
            fresh.engine().GetSubsystem<engine::ComponentRegistry>().Call(controller, c.method));
        EXPECT_TRUE(fresh.log().Contains(EventLine(c.event, GameModel::GetDifficultyName())));
        EXPECT_EQ(game::MainMenuController::LoadLevelMenuOnStart, c.levelMenu);
        fresh.Step();
        // The menu scenes come with the menus; until then the request names them in the log.
        const bool loaded = fresh.engine().scenes().ActiveSceneName() == c.scene;
        const bool named =
            !fresh.log()
                 .LinesStartingWith("Content error: no scene \"" + std::string(c.scene) + "\"")
                 .empty();
        EXPECT_TRUE(loaded || named) << c.scene;
    }
    game::MainMenuController::LoadLevelMenuOnStart = false;
}

struct ControlCase {
    const char* name;
    const char* key;
    bool quits;
    bool pauses;
};

class SurvivalControlsTest : public SurvivalControllerTest,
                             public ::testing::WithParamInterface<ControlCase> {
protected:
    // Holds the key for one frame and leaves it up for another, so that a second call counts as a
    // new press rather than a held key.
    void Press(const char* key) {
        auto& input = world.engine().GetSubsystem<engine::Input>();
        input.OnKeyDown(key);
        world.Step();
        input.OnKeyUp(key);
        world.Step();
    }
};

// The keys as the arena's content binds them: Back leaves the game, Start and P pause.
TEST_P(SurvivalControlsTest, BackQuitsAndPauseTogglesThePausePanel) {
    const ControlCase c = GetParam();
    world.StartSurvival();

    Press(c.key);

    // Quitting is only a request that can be read back, so the world is still there for the checks
    // that follow.
    EXPECT_EQ(world.engine().QuitRequested(), c.quits);
    EXPECT_EQ(world.engine().time().TimeScale(), c.pauses ? 0.0f : 1.0f);
    EXPECT_EQ(world.IsShown("Canvas/GamePause"), c.pauses);
    if (c.pauses) {
        // The second press has to undo the first one, which shows that the key toggles the pause.
        Press(c.key);
        EXPECT_EQ(world.engine().time().TimeScale(), 1.0f);
        EXPECT_TRUE(world.IsShown("Canvas/Game"));
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, SurvivalControlsTest,
                         ::testing::Values(ControlCase{"Escape", "Escape", true, false},
                                           ControlCase{"GamepadBack", "Gamepad Back", true, false},
                                           ControlCase{"GamepadStart", "Gamepad Start", false,
                                                       true},
                                           ControlCase{"P", "P", false, true}),
                         CaseName());

TEST_F(SurvivalControllerTest, PauseDoesNothingOnceTheGameIsOver) {
    world.StartSurvival();
    GameModel::RaiseGameOver();
    world.engine().GetSubsystem<engine::Input>().OnKeyDown("Gamepad Start");
    world.Step();
    EXPECT_EQ(world.engine().time().TimeScale(), 1.0f);
    EXPECT_FALSE(world.IsShown("Canvas/GamePause"));
}

TEST_F(SurvivalControllerTest, MusicIsCreatedOnceAndOutlivesReloads) {
    world.StartSurvival();
    Controller().OnRestart();
    world.Step(3);
    const auto& persistent = world.engine().scenes().PersistentScene();
    // Destroyed objects are left out, as they may still be listed. What has to be 1 is the number
    // of living ones after the reload.
    const auto music = std::count_if(
        persistent.Objects().begin(), persistent.Objects().end(),
        [](const auto& object) { return object->Name() == "Music" && !object->IsDestroyed(); });
    EXPECT_EQ(music, 1);
    EXPECT_EQ(world.engine().FindObject("Music")->scene().Name(), persistent.Name());
}

// The shipped arena with the SWAT spawn points taken out of its content.
TEST(SurvivalControllerContentTest, MissingSpawnPointsAreAContentErrorNotACrash) {
    GameWorld world;
    auto document = nlohmann::json::parse(
        *world.engine().GetSubsystem<engine::AssetFiles>().ReadText("Scenes/Survival.json"));
    for (auto& object : document["objects"]) {
        if (object["name"] == "EnemySpawner") {
            object["active"] = false;
            // Relies on the spawner being the first component of its object in the shipped
            // content. If that order changes, the index has to follow.
            object["components"][0]["_positionsSWAT"] = nlohmann::json::array();
        }
    }
    // The scene is built from the edited document in memory, because loading it by name would read
    // the unchanged file.
    engine::Scene& scene = world.engine().scenes().CreateScene("Survival");
    engine::SceneLoader::BuildScene(world.engine(), scene, document, "Scenes/Survival.json");
    world.StepSeconds(1.0f);
    EXPECT_TRUE(world.log().Contains(
        "Content error: GameController on GameController: no player spawn points for side 1"));
    // The player exists even without a spawn point, so the rest of the game has something to work
    // with.
    ASSERT_NE(world.Get<game::GameController>("GameController").PlayerTransform(), nullptr);
    EXPECT_TRUE(world.Get<game::GameController>("GameController").IsGameRunning());
}

// A player template that carries a controller of its own once spawned players without end,
// each new controller spawning the next within the same frame.
TEST(SurvivalControllerContentTest, AControllerInThePlayerTemplateStaysOff) {
    testing_support::TempDir assets;
    // The whole asset folder is copied so that the template can be edited without touching the
    // shipped files.
    std::filesystem::copy(testing_support::GameAssetsDir(), assets.Path(),
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path stickman = assets.Path() / "Resources/Game/Stickman.json";
    auto document = nlohmann::json::parse(std::ifstream(stickman));
    document["object"]["components"].push_back({{"type", "GameController"}});
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // world below reads it.
    std::ofstream(stickman) << document.dump();

    GameWorld world({.assetsDir = assets.Path()});
    world.StartSurvival();
    world.StepSeconds(0.5f);
    EXPECT_EQ(world.engine().FindObjectsWithTag("Player").size(), 1u);
    // A count of exactly 1 also shows that the message is not repeated in the frames of the half
    // second.
    EXPECT_EQ(world.log().Count("Content error: GameController on Stickman: the scene is already "
                                "run by the GameController on GameController; this one stays off"),
              1);
    EXPECT_TRUE(world.Get<game::GameController>("GameController").IsGameRunning());
}

} // namespace
} // namespace game_tests
