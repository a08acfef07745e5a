/*
 * Runs the survival scene and checks that the in-match screen agrees with the model. Values reach
 * the screen by two routes: some elements change within a model event or setter, and their tests
 * check at once, while others are read from the model each frame, and their tests step the world
 * first. The fixture gives each test its own world, but the model is static, so tests start the
 * match first and only then write their values. The parameterised fixtures reuse the same helpers
 * to run one test body over several cases.
 */
#include "game/ui/GameUIView.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/UiBar.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "game/model/GameModel.h"
#include "game/model/WeaponCatalog.h"
#include "game/player/StickmanController.h"
#include "game/ui/KillsStatsLabel.h"
#include "support/GameWorld.h"

#include <cmath>
#include <gtest/gtest.h>

namespace game_tests {
namespace {

using game::GameModel;
using game::WeaponType;

constexpr std::string_view kHealthBar = "Canvas/Game/HealthBar";
constexpr std::string_view kZombieBar = "Canvas/Game/HealthBarZombie";
constexpr std::string_view kFoodBar = "Canvas/Game/FoodBar";
constexpr std::string_view kFoodEmpty = "Canvas/Game/FoodBar/FoodEmpty";
constexpr std::string_view kAmmoBar = "Canvas/Game/AmmoBar";
constexpr std::string_view kShootButton = "Canvas/Game/ButtonShoot";
constexpr std::string_view kStickmanKills = "Canvas/Game/StickmanKills";
constexpr std::string_view kLevelText = "Canvas/Game/XpBar/LevelText";

class HudTest : public ::testing::Test {
protected:
    game::GameUIView& Hud() { return world.Get<game::GameUIView>("Canvas"); }
    // Health set through the model's own operations, as damage and healing change it.
    static void SetHealth(float health) {
        // Filling up first gives a known start, because added health stops at 1. Draining the
        // difference then lands on the wanted value whatever was there before: for 0.4 it drains
        // 0.6.
        GameModel::AddHealth(1.0f);
        GameModel::DrainHealth(1.0f - health);
    }

    GameWorld world;
};

TEST_F(HudTest, HudIsTheInstanceBeforeThePlayerTakesItsButtons) {
    world.StartSurvival();
    // Compares addresses: the static instance and the two button references must point at the very
    // objects of this scene.
    EXPECT_EQ(game::GameUIView::Instance.Get(), &Hud());
    EXPECT_EQ(Hud().ButtonShootGO.Get(), &world.Object(kShootButton));
    EXPECT_EQ(Hud().ButtonTurnGO.Get(), &world.Object("Canvas/Game/ButtonTurn"));
    // A full health bar from the first frame: the model was reset before the HUD read it.
    EXPECT_FLOAT_EQ(world.Bar(kHealthBar).Value(), 1.0f);
    EXPECT_TRUE(world.Bar(kHealthBar).FillVisible());

    world.StepSeconds(0.2f);
    auto& input = world.engine().GetSubsystem<engine::Input>();
    const engine::Rect shoot = world.Get<engine::UiControl>(kShootButton).ScreenRect();
    // Aims at the middle of the button. Pointer positions are shares of the screen, so the pixel
    // position is divided by the screen size.
    input.OnPointerMove((shoot.Min() + shoot.Max()) * 0.5f / input.ScreenSize());
    input.OnPointerButton(true);
    world.Step();
    ASSERT_TRUE(GameModel::Player);
    EXPECT_TRUE(GameModel::Player->IsShooting());
}

TEST_F(HudTest, DragOverTheOpenScreenTurnsThePlayer) {
    world.StartSurvival();
    ASSERT_TRUE(GameModel::Player);
    // A reference, so Forward() below gives the direction at the time of the call, while `before`
    // keeps a copy from before the drag.
    const engine::Transform& body = GameModel::Player->transform();
    auto& input = world.engine().GetSubsystem<engine::Input>();
    input.OnPointerMove({0.30f, 0.45f});
    input.OnPointerButton(true);
    // The press needs a frame of its own at 0.30, so that the later move counts as a drag from
    // there.
    world.Step();
    const engine::Vec3 before = body.Forward();
    input.OnPointerMove({0.35f, 0.45f});
    world.Step();
    input.OnPointerButton(false);
    world.Step();
    const float turned =
        glm::degrees(std::acos(glm::clamp(glm::dot(before, body.Forward()), -1.0f, 1.0f)));
    // 400 degrees per screen width.
    EXPECT_NEAR(turned, 20.0f, 0.5f);
}

TEST_F(HudTest, KillCountIsWrittenWithAnXAndShrinksFromFourDigits) {
    struct Case {
        int kills;
        const char* text;
        float fontSize;
    };
    world.StartSurvival();
    auto& counter = world.Get<game::KillsStatsLabel>(kStickmanKills);
    const auto& label = world.Label(std::string(kStickmanKills) + "/Count");
    // 999 and 1000 sit on either side of the change in font size; 12345 shows that a fifth digit
    // shrinks the text no further.
    for (const Case& c : {Case{0, "x0", 80.0f}, Case{999, "x999", 80.0f},
                          Case{1000, "x1000", 45.0f}, Case{12345, "x12345", 45.0f}}) {
        counter.SetNumber(c.kills);
        EXPECT_EQ(label.Text(), c.text);
        EXPECT_EQ(label.FontSize(), c.fontSize) << c.kills;
    }
}

TEST_F(HudTest, StickmanKillShowsTheMatchCountAndRingsTheKillCircle) {
    world.StartSurvival();
    world.StepSeconds(1.0f);
    // The circle must be hidden beforehand, or the last check would pass without the kill doing
    // anything.
    ASSERT_FALSE(world.IsShown(std::string(kStickmanKills) + "/Icon/CircleKills"));
    GameModel::StickmenKills = 41;
    // No step follows, so the label and the circle have to change while the event is being raised.
    GameModel::RaiseStickmanKilled();
    EXPECT_EQ(world.Label(std::string(kStickmanKills) + "/Count").Text(), "x41");
    EXPECT_TRUE(world.IsShown(std::string(kStickmanKills) + "/Icon/CircleKills"));
}

TEST_F(HudTest, HealthFillHidesBelowOneHundredth) {
    struct Case {
        float health;
        bool fillShown;
    };
    world.StartSurvival();
    // 0.005 and 0.011 lie on either side of the 0.01 limit. Only the fill is hidden; the bar's
    // value still follows the health.
    for (const Case& c : {Case{0.005f, false}, Case{0.011f, true}, Case{0.6f, true}}) {
        SetHealth(c.health);
        // Setting the health alone does not move this bar, so the hit event is raised to make it
        // read the new value.
        GameModel::RaisePlayerHit();
        EXPECT_NEAR(world.Bar(kHealthBar).Value(), c.health, 1e-6f);
        EXPECT_EQ(world.Bar(kHealthBar).FillVisible(), c.fillShown) << c.health;
    }
}

TEST_F(HudTest, HumanHealthBarMovesOnlyWhenThePlayerIsHit) {
    world.StartSurvival();
    SetHealth(0.4f);
    // Three frames at a health of 0.4 leave the bar at 1, which shows that it is not refreshed
    // every frame.
    world.Step(3);
    EXPECT_FLOAT_EQ(world.Bar(kHealthBar).Value(), 1.0f);
    GameModel::RaisePlayerHit();
    EXPECT_NEAR(world.Bar(kHealthBar).Value(), 0.4f, 1e-6f);
}

// One state of food and health with the expected look of the bar. When barShown is false the other
// two flags are not checked.
struct FoodCase {
    const char* name;
    float food;
    float health;
    bool barShown;
    bool fillShown;
    bool emptyShown;

    friend void PrintTo(const FoodCase& c, std::ostream* out) { *out << c.name; }
};

// Takes the parameter interface beside HudTest, because HudTest already derives from Test and
// TestWithParam would bring in a second Test base.
class FoodBarTest : public HudTest, public ::testing::WithParamInterface<FoodCase> {};

TEST_P(FoodBarTest, ShowsAnEmptyMarkerAndDisappearsWithThePlayer) {
    const FoodCase& c = GetParam();
    world.StartSurvival();
    GameModel::SetFood(c.food);
    SetHealth(c.health);
    world.Step();
    EXPECT_EQ(world.IsShown(kFoodBar), c.barShown);
    // The value, the fill and the empty marker are compared only for a visible bar.
    if (c.barShown) {
        EXPECT_FLOAT_EQ(world.Bar(kFoodBar).Value(), c.food);
        EXPECT_EQ(world.Bar(kFoodBar).FillVisible(), c.fillShown);
        EXPECT_EQ(world.IsShown(kFoodEmpty), c.emptyShown);
    }
}

// In "Empty" the food is 0.009, just under one hundredth: the fill gives way to the marker
// although the value is not 0. In "NoHealth" it is the missing health that hides the bar, as the
// test for healing from zero shows.
INSTANTIATE_TEST_SUITE_P(FoodAndHealth, FoodBarTest,
                         ::testing::Values(FoodCase{"Fed", 0.5f, 1.0f, true, true, false},
                                           FoodCase{"Empty", 0.009f, 0.5f, true, false, true},
                                           FoodCase{"NoHealth", 0.0f, 0.0f, false, false, false}),
                         CaseName());

TEST_F(HudTest, FoodBarComesBackWhenThePlayerHealsFromZero) {
    world.StartSurvival();
    SetHealth(0.0f);
    world.Step();
    // Makes sure that the bar really went away, so the last check proves a return.
    ASSERT_FALSE(world.IsShown(kFoodBar));
    GameModel::AddHealth(0.5f);
    world.Step();
    EXPECT_TRUE(world.IsShown(kFoodBar));
}

TEST_F(HudTest, PistolsHideTheAmmunitionBarAndOtherWeaponsShowIt) {
    struct Case {
        WeaponType weapon;
        bool shown;
    };
    world.StartSurvival();
    ASSERT_FALSE(world.IsShown(kAmmoBar));
    // The bar starts hidden and the cases alternate, so each one has to change its state. The
    // check follows without a step, so the change must happen inside SetWeapon.
    for (const Case& c : {Case{WeaponType::MachineGun, true}, Case{WeaponType::Pistol1, false},
                          Case{WeaponType::Shotgun, true}, Case{WeaponType::Pistol2, false},
                          Case{WeaponType::Ak47, true}}) {
        GameModel::SetWeapon(c.weapon);
        EXPECT_EQ(world.IsShown(kAmmoBar), c.shown) << engine::EnumName(c.weapon);
    }
}

TEST_F(HudTest, AmmunitionBarShowsTheShareOfTheWeaponsCapacityLeft) {
    world.StartSurvival();
    GameModel::SetWeapon(WeaponType::Uzi);
    const float capacity =
        static_cast<float>(game::WeaponCatalog::GetAmmoCapacity(WeaponType::Uzi));
    // A quarter of the catalogue's own figure, so the expected 0.25 holds whatever the capacity
    // is.
    GameModel::Ammo = capacity / 4.0f;
    world.Step();
    EXPECT_NEAR(world.Bar(kAmmoBar).Value(), 0.25f, 1e-4f);
}

TEST_F(HudTest, AmmunitionBarHidesWhenTheAmmunitionRunsOut) {
    world.StartSurvival();
    // Past the start pistol.
    world.StepSeconds(0.2f);
    GameModel::SetWeapon(WeaponType::Uzi);
    // A sixth of a second of fire left.
    GameModel::Ammo = 10.0f;
    // The key stays down to the end, so the player must still be shooting after the weapon has
    // changed to the pistol.
    world.engine().GetSubsystem<engine::Input>().OnKeyDown("Left Ctrl");
    world.Step();
    ASSERT_TRUE(world.IsShown(kAmmoBar));

    // Three times as long as the ammunition lasts, which leaves time for the switch back to the
    // pistol.
    world.StepSeconds(0.5f);

    EXPECT_FALSE(world.IsShown(kAmmoBar));
    EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::Pistol1);
    ASSERT_TRUE(GameModel::Player);
    EXPECT_TRUE(GameModel::Player->IsShooting());
}

TEST_F(HudTest, ShootButtonHidesWithoutAWeaponOnTheHumanSides) {
    world.StartSurvival();
    // Both switches are checked without a step, so the button must react within SetWeapon.
    GameModel::SetWeapon(WeaponType::None);
    EXPECT_FALSE(world.IsShown(kShootButton));
    GameModel::SetWeapon(WeaponType::Pistol1);
    EXPECT_TRUE(world.IsShown(kShootButton));
}

TEST_F(HudTest, SpecialCharacterHasNoFoodOrAmmunitionAndItsOwnHealthBar) {
    world.StartSurvival(0);
    EXPECT_FALSE(world.IsShown(kHealthBar));
    EXPECT_TRUE(world.IsShown(kZombieBar));
    EXPECT_FALSE(world.IsShown(kFoodBar));
    // On the human sides the machine gun would bring up the ammunition bar and having no weapon
    // would hide the shoot button. Here neither may happen.
    GameModel::SetWeapon(WeaponType::MachineGun);
    GameModel::SetWeapon(WeaponType::None);
    world.Step();
    EXPECT_FALSE(world.IsShown(kAmmoBar));
    EXPECT_TRUE(world.IsShown(kShootButton));

    // Regeneration raises no event, so the bar follows the health every frame.
    SetHealth(0.3f);
    world.Step();
    // The wide tolerance leaves room for the health regained during the one frame.
    EXPECT_NEAR(world.Bar(kZombieBar).Value(), 0.3f, 0.01f);
}

TEST_F(HudTest, ScoresAndMatchClockFollowTheModel) {
    struct Case {
        float matchTimeLeft;
        const char* clock;
    };
    world.StartSurvival();
    GameModel::PrisonersScore = 12;
    GameModel::SwatScore = 7;
    // The clock drops fractions. Each value has enough of a fraction to lose a frame's time
    // without changing the whole second: 600.5 still reads 10:00.
    for (const Case& c : {Case{59.9f, "00:59"}, Case{600.5f, "10:00"}, Case{450.7f, "07:30"},
                          Case{5.5f, "00:05"}}) {
        GameModel::MatchTimeLeft = c.matchTimeLeft;
        world.Step();
        EXPECT_EQ(world.Label("Canvas/Game/MatchTime").Text(), c.clock);
    }
    EXPECT_EQ(world.Label("Canvas/Game/ScoreRed").Text(), "PRIS:12");
    EXPECT_EQ(world.Label("Canvas/Game/ScoreBlue").Text(), "SWAT:7");
}

struct SideCase {
    const char* name;
    int team;
    std::string_view scoreLabel;

    friend void PrintTo(const SideCase& c, std::ostream* out) { *out << c.name; }
};

class MatchClockColourTest : public HudTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(MatchClockColourTest, IsThatOfThePlayersSideScore) {
    world.StartSurvival(GetParam().team);
    // Compares the colours of two labels in the running scene, so the test names no colour and
    // goes on working if the scene's colours change.
    EXPECT_EQ(world.Label("Canvas/Game/MatchTime").Color(),
              world.Label(GetParam().scoreLabel).Color());
}

// Sides 1 and 0 both expect the blue score's colour, so the special character shares it with the
// SWAT side.
INSTANTIATE_TEST_SUITE_P(Sides, MatchClockColourTest,
                         ::testing::Values(SideCase{"Prisoners", 2, "Canvas/Game/ScoreRed"},
                                           SideCase{"Swat", 1, "Canvas/Game/ScoreBlue"},
                                           SideCase{"Special", 0, "Canvas/Game/ScoreBlue"}),
                         CaseName());

TEST_F(HudTest, TimeSurvivedIsShownUnderItsTitleWithOneDecimal) {
    world.StartSurvival();
    // Stops game time, so the step draws the value as it was set: 123.46 is rounded to 123.5.
    world.engine().time().SetTimeScale(0.0f);
    GameModel::TimeSurvived = 123.46f;
    world.Step();
    EXPECT_EQ(world.Label("Canvas/Game/TimeSurvived").Text(), "Survived\n123.5");
}

TEST_F(HudTest, KillUpdatesFlashTheLevelAndExperienceForAThirdOfASecond) {
    world.StartSurvival();
    world.StepSeconds(1.0f);
    GameModel::SetPlayerLevel(7);
    GameModel::SetXp(0.25f);
    GameModel::RaiseZombieKilled();
    // References, so later reads see the current colour and value; the two flash colours below are
    // copies to compare them with.
    const auto& level = world.Label(kLevelText);
    const auto& xp = world.Bar("Canvas/Game/XpBar");
    EXPECT_EQ(level.Text(), "LVL 7");
    EXPECT_FLOAT_EQ(xp.Value(), 0.25f);
    const engine::Vec4 flash = level.Color();
    const engine::Vec4 flashFill = xp.FillImage()->Color();

    // 0.3 and then 0.4 seconds in all bracket the third of a second: the flash still stands at the
    // first check and has ended at the second.
    world.StepSeconds(0.3f);
    EXPECT_EQ(level.Color(), flash);
    world.StepSeconds(0.1f);
    EXPECT_NE(level.Color(), flash);
    EXPECT_NE(xp.FillImage()->Color(), flashFill);
}

TEST_F(HudTest, PanelSwitchesShowExactlyOnePanel) {
    struct Case {
        // A pointer to the view's method, so that each case can name the switch it calls.
        void (game::GameUIView::*show)();
        bool game;
        bool pause;
        bool over;
    };
    world.StartSurvival();
    // All cases run on the same screen in this order, so each switch must also close the panel the
    // one before it opened. DisableUI comes right after the game panel was shown, so it has
    // something to hide.
    for (const Case& c : {Case{&game::GameUIView::SetUIPause, false, true, false},
                          Case{&game::GameUIView::SetGameOverUI, false, false, true},
                          Case{&game::GameUIView::SetGameUI, true, false, false},
                          Case{&game::GameUIView::DisableUI, false, false, false}}) {
        (Hud().*c.show)();
        EXPECT_EQ(world.IsShown("Canvas/Game"), c.game);
        EXPECT_EQ(world.IsShown("Canvas/GamePause"), c.pause);
        EXPECT_EQ(world.IsShown("Canvas/GameOver"), c.over);
    }
}

TEST_F(HudTest, FriendlySpeechShowsTheBubbleAndPlaysItFromTheStart) {
    world.StartSurvival();
    auto& bubble = world.Get<engine::UiImage>("Canvas/Game/SpeechBubble");
    auto& animator = world.Get<engine::Animator>("Canvas/Game/SpeechBubble");
    ASSERT_FALSE(bubble.Enabled());
    Hud().SetFriendlySpeech();
    // Lets the animation advance, so that the second call has to restart it; with no frame after
    // that call, its time must be exactly 0.
    world.StepSeconds(0.5f);
    Hud().SetFriendlySpeech();
    EXPECT_TRUE(bubble.Enabled());
    EXPECT_TRUE(animator.IsInState("SpeechFriendly"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
}

TEST_F(HudTest, VersionButtonShowsTheVersionAndStore) {
    world.StartSurvival();
    // The button belongs to the pause panel, which has to be open before it can be tapped.
    Hud().SetUIPause();
    world.Step();
    world.Tap("Canvas/GamePause/ButtonVersion");
    EXPECT_EQ(world.Label("Canvas/GamePause/VersionText").Text(), "v1.06 GooglePlay");
}

TEST_F(HudTest, DisabledHudLeavesTheModelsEvents) {
    world.StartSurvival();
    // Counts are compared with their earlier values, so other listeners to the same events do not
    // matter: disabling the view must remove exactly one handler from each.
    const std::size_t hits = GameModel::PlayerHit.HandlerCount();
    const std::size_t kills = GameModel::StickmanKilled.HandlerCount();
    Hud().SetEnabled(false);
    EXPECT_EQ(GameModel::PlayerHit.HandlerCount(), hits - 1);
    EXPECT_EQ(GameModel::StickmanKilled.HandlerCount(), kills - 1);
    GameModel::StickmenKills = 5;
    // The event still fires, but with its handler gone the view leaves the label at x0 instead of
    // writing x5.
    GameModel::RaiseStickmanKilled();
    EXPECT_EQ(world.Label(std::string(kStickmanKills) + "/Count").Text(), "x0");
}

} // namespace
} // namespace game_tests
