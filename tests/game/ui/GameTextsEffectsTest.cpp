/*
 * Checks which kill texts appear, in what order and when, for kills that come together, spaced out
 * or from the keyboard. The fixture notes the log's length once the arena has started, and each
 * test then adds kills, lets time run and compares the text lines logged since. A text is logged
 * only when it is spawned, so a test has to wait long enough for queued texts to come out.
 */
#include "engine/input/Input.h"
#include "game/model/GameModel.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace game_tests {
namespace {

using game::GameModel;

constexpr std::string_view kGood = "TextEffects/GoodKill";
constexpr std::string_view kDouble = "TextEffects/DoubleKill";
constexpr std::string_view kTriple = "TextEffects/TripleKill";
constexpr std::string_view kMega = "TextEffects/MegaKill";

// Kills are fed straight to the model at chosen moments, and the texts are read back from the
// factory's log lines, which name each text as it is spawned.
class KillStreakTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.StartSurvival();
        // Skips everything logged while the arena was starting, so Texts() returns only what the
        // test itself caused.
        from = world.log().Lines().size();
    }

    // Adds all the kills within one frame, as no step runs between them.
    void Kills(int count) {
        for (int i = 0; i < count; ++i) {
            GameModel::AddKill();
        }
    }

    std::vector<std::string> Texts() { return world.log().LinesStartingWith("TextEffects/", from); }

    GameWorld world;
    std::size_t from = 0;
};

TEST_F(KillStreakTest, SingleKillShowsTheGoodKillTextOnly) {
    Kills(1);
    world.StepSeconds(6.0f);
    EXPECT_EQ(Texts(), (std::vector<std::string>{std::string(kGood)}));
}

TEST_F(KillStreakTest, SecondKillWaitsForTheFirstTextToGo) {
    Kills(1);
    world.StepSeconds(1.0f);
    Kills(1);
    world.Step();
    // A second after the first kill its text is still up, so the second is held back; three more
    // seconds are enough for it to appear.
    EXPECT_EQ(Texts().size(), 1u);
    world.StepSeconds(3.0f);
    EXPECT_EQ(Texts(), (std::vector<std::string>{std::string(kGood), std::string(kDouble)}));
}

TEST_F(KillStreakTest, SevenQuickKillsShowFiveTextsInOrder) {
    Kills(7);
    world.StepSeconds(12.0f);
    // The third and fourth texts are both the triple one and the fifth is the mega one, so seven
    // kills leave five lines.
    EXPECT_EQ(Texts(), (std::vector<std::string>{std::string(kGood), std::string(kDouble),
                                                 std::string(kTriple), std::string(kTriple),
                                                 std::string(kMega)}));
}

TEST_F(KillStreakTest, KillLongAfterThePreviousWhileTextsAreQueuedIsNotAnnounced) {
    Kills(3);
    world.StepSeconds(3.2f);
    // This kill comes 3.2 seconds after the others and adds nothing: the list still ends with the
    // triple text after eight more seconds.
    Kills(1);
    world.StepSeconds(8.0f);
    EXPECT_EQ(Texts(), (std::vector<std::string>{std::string(kGood), std::string(kDouble),
                                                 std::string(kTriple)}));
}

TEST_F(KillStreakTest, StreakEndsWhenItsTextsAreShownAndTheNextKillStartsOver) {
    Kills(2);
    // Six seconds let both texts finish, which ends the streak; the next kill then gives the good
    // text again instead of the triple one.
    world.StepSeconds(6.0f);
    Kills(1);
    world.StepSeconds(3.0f);
    EXPECT_EQ(Texts(), (std::vector<std::string>{std::string(kGood), std::string(kDouble),
                                                 std::string(kGood)}));
}

TEST_F(KillStreakTest, KeyKCountsAsAKill) {
    auto& input = world.engine().GetSubsystem<engine::Input>();
    input.OnKeyDown("K");
    world.Step();
    // Released after one frame; the single expected text shows that one press counts as one kill.
    input.OnKeyUp("K");
    world.StepSeconds(2.0f);
    EXPECT_EQ(Texts(), (std::vector<std::string>{std::string(kGood)}));
}

} // namespace
} // namespace game_tests
