/*
 * Checks how the game model keeps progress in the settings store, and how kills turn into XP and
 * levels. The tests work from both sides: they write through the model and read the raw key from
 * the store, then write the raw key and read through the model. This fixes key names, value types
 * and the absence of a cached copy. The XP tests predict the engine's random draw by seeding a
 * second generator the same way.
 */
#include "ModelFixture.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::GameModel;

// The model against a real store file in a fresh data folder: a new installation.
class StoredProgressTest : protected game_model_tests::ScratchFolder,
                           public game_model_tests::ModelTest {
protected:
    StoredProgressTest()
        : ModelTest(Options(scratch.Path())) {}

    // Gives the tests the raw keys, bypassing the model's setters and getters.
    engine::SettingsStore& store() { return world.engine().GetSubsystem<engine::SettingsStore>(); }

    // The value the engine's random source will hand out next.
    float NextDraw() {
        // Equal seeds give equal sequences, but the twin always returns the first value. The
        // prediction therefore holds only for the first draw the engine makes in a test.
        engine::Random twin(kSeed);
        return twin.Value();
    }

    // Two tests below depend on the first draw from this seed and assert their condition on it, so
    // a new seed has to satisfy both.
    static constexpr std::uint32_t kSeed = 5;

private:
    static testing_support::TestWorldOptions Options(const std::filesystem::path& dataDir) {
        testing_support::TestWorldOptions options;
        options.dataDir = dataDir;
        options.seed = kSeed;
        return options;
    }
};

TEST_F(StoredProgressTest, AFreshInstallationReadsTheDefaults) {
    EXPECT_EQ(GameModel::HighScore(), 0.0f);
    EXPECT_EQ(GameModel::LevelUnlocked(), 1);
    EXPECT_EQ(GameModel::Xp(), 0.0f);
    EXPECT_EQ(GameModel::PlayerLevel(), 1);
    EXPECT_EQ(GameModel::ZombiesKilled(), 0);
    EXPECT_EQ(GameModel::AppLaunchCount(), 1);
    EXPECT_FALSE(GameModel::LoggedInstalledApp());
    EXPECT_FALSE(GameModel::EasyMode());
    EXPECT_FALSE(GameModel::DifficultyModeSet());
    EXPECT_EQ(GameModel::GetDifficultyName(), "Hard");
}

TEST_F(StoredProgressTest, NumbersLiveUnderTheirKeysWithTheirTypes) {
    struct IntCase {
        const char* key;
        void (*set)(int);
        int (*get)();
    };
    const IntCase ints[] = {
        {"LEVEL_UNLOCKED", GameModel::SetLevelUnlocked, GameModel::LevelUnlocked},
        {"LEVEL", GameModel::SetPlayerLevel, GameModel::PlayerLevel},
        {"ZOMBIES_KILLED", GameModel::SetZombiesKilled, GameModel::ZombiesKilled},
        {"APP_LAUNCH_COUNT", GameModel::SetAppLaunchCount, GameModel::AppLaunchCount},
    };
    for (const IntCase& c : ints) {
        c.set(17);
        // The fallback of -1 is never stored in this test, so getting it back would mean that the
        // setter used another key.
        EXPECT_EQ(store().GetInt(c.key, -1), 17) << c.key;
        store().SetInt(c.key, 23); // read back without caching
        EXPECT_EQ(c.get(), 23) << c.key;
    }

    struct FloatCase {
        const char* key;
        void (*set)(float);
        float (*get)();
    };
    // 0.625 and 12.5 are exact in binary floating point, so they can be compared without a
    // tolerance.
    const FloatCase floats[] = {
        {"HIGH_SCORE", GameModel::SetHighScore, GameModel::HighScore},
        {"XP", GameModel::SetXp, GameModel::Xp},
    };
    for (const FloatCase& c : floats) {
        c.set(0.625f);
        EXPECT_EQ(store().GetFloat(c.key, -1.0f), 0.625f) << c.key;
        // 12.5 is far above the 1 at which XP turns into a level, so this also shows that reading
        // does not clamp.
        store().SetFloat(c.key, 12.5f);
        EXPECT_EQ(c.get(), 12.5f) << c.key;
    }
}

TEST_F(StoredProgressTest, BooleansAreOneOrZeroAndOnlyOneReadsTrue) {
    struct BoolCase {
        const char* key;
        void (*set)(bool);
        bool (*get)();
    };
    const BoolCase bools[] = {
        {"LOGGED_INSTALLED_APP", GameModel::SetLoggedInstalledApp, GameModel::LoggedInstalledApp},
        {"EASY_MODE", GameModel::SetEasyMode, GameModel::EasyMode},
        {"DIFFICULTY_MODE_SET", GameModel::SetDifficultyModeSet, GameModel::DifficultyModeSet},
    };
    for (const BoolCase& c : bools) {
        c.set(true);
        EXPECT_EQ(store().GetInt(c.key, -1), 1) << c.key;
        c.set(false);
        EXPECT_EQ(store().GetInt(c.key, -1), 0) << c.key;
        // An ordinary conversion to bool would make 2 and -1 true; here only exactly 1 counts.
        for (const int stored : {1, 2, -1}) {
            store().SetInt(c.key, stored);
            EXPECT_EQ(c.get(), stored == 1) << c.key << " holding " << stored;
        }
    }
}

TEST_F(StoredProgressTest, DifficultyNameFollowsTheStoredFlag) {
    GameModel::SetEasyMode(true);
    EXPECT_EQ(GameModel::GetDifficultyName(), "Easy");
    store().SetInt("EASY_MODE", 2);
    EXPECT_EQ(GameModel::GetDifficultyName(), "Hard");
}

TEST_F(StoredProgressTest, AKillAddsARandomShareOfHalfALevel) {
    const float r = NextDraw();
    GameModel::SetPlayerLevel(4);
    GameModel::SetXp(0.1f);

    GameModel::AddXpForKill();

    // The share shrinks with the player level. With a draw of 0.8 at level 4 the gain is 0.8 * 0.5
    // / 4 = 0.1, taking XP from 0.1 to 0.2.
    EXPECT_FLOAT_EQ(GameModel::Xp(), 0.1f + r * 0.5f / 4.0f);
    EXPECT_EQ(GameModel::PlayerLevel(), 4);
}

TEST_F(StoredProgressTest, PassingOneStartsTheNextLevelAndDropsTheExcess) {
    const float r = NextDraw();
    // The player is at level 1, so nothing is divided away and any draw clearly above 0.2 passes
    // 1.
    ASSERT_GT(0.9f + r * 0.5f, 1.0f) << "pick a seed whose first draw passes 1";
    GameModel::SetXp(0.9f);

    GameModel::AddXpForKill();

    // The excess is not carried over: a sum of 1.3 leaves 0, not 0.3.
    EXPECT_EQ(GameModel::Xp(), 0.0f);
    EXPECT_EQ(GameModel::PlayerLevel(), 2);
}

TEST_F(StoredProgressTest, ExactlyOneDoesNotLevelUpButTheNextKillDoes) {
    const float r = NextDraw();
    const float start = 1.0f - r * 0.5f;
    // Subtracting and adding back can round differently in floats, so the exact hit on 1 is
    // confirmed before it is relied on.
    ASSERT_EQ(start + r * 0.5f, 1.0f) << "pick a seed whose first draw lands exactly on 1";
    GameModel::SetXp(start);

    GameModel::AddXpForKill();
    // The threshold is strict: XP may rest at exactly 1 without a new level.
    EXPECT_EQ(GameModel::Xp(), 1.0f);
    EXPECT_EQ(GameModel::PlayerLevel(), 1);

    GameModel::AddXpForKill();
    EXPECT_EQ(GameModel::Xp(), 0.0f);
    EXPECT_EQ(GameModel::PlayerLevel(), 2);
}

} // namespace
