/*
 * Checks how a ClipPlayer plays clips on the fixture's "Body": starting, stopping, looping, speed,
 * events, blending and mixing. The tests write clip JSON to the temporary assets folder, load it
 * through the AnimationSystem, add it to a player under a name and step the world by a fixed frame
 * time. Results are read from the clip's time, the pose of "Arm", the counters of the
 * EventReceiver and the log. Further tests cover broken clip files, players described in content
 * and direct sampling of a key track.
 */
#include "engine/animation/ClipPlayer.h"

#include "AnimationTestWorld.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/content/Resources.h"

namespace {

using animation_testing::AnimationTest;
using engine::ClipPlayer;

// dt and clip lengths are powers of two, so times add up exactly.
constexpr float kDt = 0.125f;

// Gives "Body" a player with two clips of the same movement: "Slide" takes 1 s and ends, "Swing"
// takes 0.5 s and loops.
class ClipPlayerTest : public AnimationTest {
protected:
    ClipPlayerTest() {
        assets.Write("Animations/Slide.json", SlideClip(1.0f, "Once"));
        assets.Write("Animations/Swing.json", SlideClip(0.5f, "Loop"));
        player = &body->AddComponent<ClipPlayer>();
        auto& animation = engine().GetSubsystem<engine::AnimationSystem>();
        player->AddClip("Slide", animation.LoadClip("Animations/Slide"));
        player->AddClip("Swing", animation.LoadClip("Animations/Swing"));
    }

    // Dereferences the state directly, so the name must be one that was added to the player.
    float TimeOf(const char* clip) { return player->State(clip)->Time(); }

    ClipPlayer* player = nullptr;
};

TEST_F(ClipPlayerTest, PlayingAClipStopsTheOthersAndAStoppedClipReadsTimeZero) {
    EXPECT_EQ(TimeOf("Slide"), 0.0f) << "never played";
    player->Play("Slide");
    world->Step(3, kDt);
    EXPECT_FLOAT_EQ(TimeOf("Slide"), 0.375f);

    // Play on the running clip does not rewind it: 0.375 plus one step is 0.5, where a restart
    // would read 0.125.
    player->Play("Slide");
    world->Step(1, kDt);
    EXPECT_FLOAT_EQ(TimeOf("Slide"), 0.5f) << "playing the running clip keeps it running";

    player->Play("Swing");
    // Switching takes effect inside Play, before the world steps.
    EXPECT_FALSE(player->IsPlaying("Slide"));
    EXPECT_EQ(TimeOf("Slide"), 0.0f) << "stopped by another clip, rewound";
    EXPECT_TRUE(player->IsPlaying("Swing"));
    EXPECT_EQ(player->CurrentClip(), "Swing");
    // Slide had reached 0.5 s, which is x = 5. Swing has started but no step has run yet, so it
    // has not posed the arm.
    EXPECT_FLOAT_EQ(ArmX(), 5.0f) << "the stopped clip leaves its last pose";
}

TEST_F(ClipPlayerTest, AOnceClipEndsOnItsLastPoseRewoundAndALoopGoesOn) {
    player->Play("Slide");
    // Seven steps are 0.875 s, one step short of the end, so x is 8.75.
    world->Step(7, kDt);
    EXPECT_TRUE(player->IsPlaying("Slide"));
    EXPECT_FLOAT_EQ(ArmX(), 8.75f);
    world->Step(1, kDt);
    // The eighth step lands exactly on 1 s. The player must apply the last pose before it rewinds,
    // which is why x reads 10 while the time reads 0.
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(TimeOf("Slide"), 0.0f);
    EXPECT_FLOAT_EQ(ArmX(), 10.0f);
    EXPECT_EQ(receiver->finished, 1) << "the end event fires once";

    player->Play("Swing");
    // Ten steps are 1.25 s, or two and a half laps of 0.5 s. The pose uses the time within the
    // lap, 0.25 s, hence x = 5, and the lap ends at 0.5 s and 1.0 s add two events.
    world->Step(10, kDt);
    EXPECT_TRUE(player->IsPlaying("Swing"));
    EXPECT_FLOAT_EQ(TimeOf("Swing"), 1.25f) << "a loop's time keeps growing";
    EXPECT_FLOAT_EQ(ArmX(), 5.0f);
    EXPECT_EQ(receiver->finished, 1 + 2) << "a loop fires its events every lap";
}

TEST_F(ClipPlayerTest, RotationsBlendAlongTheShortestArc) {
    // The short way from -170 to 170 degrees is 20 degrees through 180. Averaging the two numbers
    // would give 0 and leave the arm facing forward. The clip states no length; its last key is at
    // 1 s.
    assets.Write("Animations/Turn.json", R"({"curves": [{"path": "Arm",
        "rotation": [[0, [0, -170, 0]], [1, [0, 170, 0]]]}]})");
    player->AddClip("Turn",
                    engine().GetSubsystem<engine::AnimationSystem>().LoadClip("Animations/Turn"));
    player->Play("Turn");
    world->Step(4, kDt);
    const engine::Vec3 facing = Arm().LocalRotation() * engine::kForward;
    EXPECT_NEAR(facing.z, -1.0f, 1e-4f) << "halfway from -170 to 170 degrees faces backwards";
}

// One run of two steps: expectedTime is 0.25 s * speed * timeScale, but not below 0.
struct SpeedCase {
    float speed;
    float timeScale;
    float expectedTime;
};

class ClipSpeedTest : public ClipPlayerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ClipSpeedTest, TimeAdvancesBySpeedTimesScaledFrameTime) {
    const SpeedCase c = GetParam();
    player->Play("Slide");
    // Speed belongs to the clip's state in this player, while the time scale set next belongs to
    // the whole engine.
    player->State("Slide")->SetSpeed(c.speed);
    engine().time().SetTimeScale(c.timeScale);
    world->Step(2, kDt);
    EXPECT_FLOAT_EQ(TimeOf("Slide"), c.expectedTime);
    EXPECT_FLOAT_EQ(ArmX(), 10.0f * c.expectedTime);
    EXPECT_TRUE(player->IsPlaying("Slide")) << "a clip held still still plays";
}

// Speed 2 gives 0.25 * 2 = 0.5. Speed -1 would give -0.25, but the time is held at 0 and the clip
// keeps playing. The last case stops time through the scale instead of the speed.
INSTANTIATE_TEST_SUITE_P(Speeds, ClipSpeedTest,
                         ::testing::Values(SpeedCase{1.0f, 1.0f, 0.25f},
                                           SpeedCase{2.0f, 1.0f, 0.5f}, SpeedCase{0.0f, 1.0f, 0.0f},
                                           SpeedCase{-1.0f, 1.0f, 0.0f},
                                           SpeedCase{1.0f, 0.0f, 0.0f}));

TEST_F(ClipPlayerTest, AnInactivePlayerNeitherStartsNorAdvances) {
    player->Play("Slide");
    world->Step(1, kDt);
    player->SetEnabled(false);
    EXPECT_FALSE(player->IsPlaying()) << "disabling stops and rewinds";
    // Play on a disabled player is ignored, so the two steps that follow move nothing.
    player->Play("Slide");
    world->Step(2, kDt);
    EXPECT_FALSE(player->IsPlaying());
    // The single step before disabling put x at 0.125 * 10 = 1.25. Rewinding the clip does not put
    // the arm back.
    EXPECT_FLOAT_EQ(ArmX(), 1.25f);
}

TEST_F(ClipPlayerTest, UnknownClipsAreLoggedOnceAndIgnored) {
    player->Play("Slide");
    player->Play("Dance");
    player->Play("Dance");
    EXPECT_TRUE(player->IsPlaying("Slide"));
    // Counts whole log lines, so the second Play("Dance") must not add another copy of the
    // message.
    EXPECT_EQ(std::count(world->log().Lines().begin(), world->log().Lines().end(),
                         "Animation: \"Body\" has no clip \"Dance\""),
              1);
}

TEST_F(ClipPlayerTest, BrokenClipsAreContentErrorsAndPlayNothing) {
    // Each pair holds a clip's JSON and a part of the error it must cause. 1e308 fits a double but
    // no float, 1e39 is beyond the largest float of about 3.4e38, and 99999999999 is beyond
    // 2147483647. The bracket case nests 10000 lists to prove that the parser gives up at its
    // depth limit.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"length": 1e308, "wrap": "Loop"})",
         "\"length\": number 1e+308 is out of the float range"},
        {R"({"curves": [{"path": "Arm", "position": [[1e39, [0, 0, 0]]]}]})",
         "a key's time: number 1e+39 is out of the float range"},
        {R"({"curves": [{"path": "Arm", "position": [[0, )" + std::string(10000, '[') +
             std::string(10000, ']') + "]]}]}",
         "nested deeper than 64 levels"},
        {R"({"events": [{"time": 0, "method": "OnFinished", "arg": 99999999999}]})",
         "an event's \"arg\": number 99999999999 is out of the int range"},
        {R"({"wrap": 3})", "\"wrap\" must be a string"},
        {R"({"curves": {"path": "Arm"}})", "\"curves\" must be a list"},
    };
    auto& animation = engine().GetSubsystem<engine::AnimationSystem>();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A path of its own for each case keeps one load from affecting the next.
        const std::string path = "Animations/Broken" + std::to_string(i);
        assets.Write(path + ".json", cases[i].first);
        EXPECT_EQ(animation.LoadClip(path), nullptr);
        // The error must be the newest log line, so an earlier case's message cannot satisfy a
        // later one.
        EXPECT_NE(world->log().Lines().back().find(cases[i].second), std::string::npos)
            << world->log().Lines().back();
    }
}

TEST_F(ClipPlayerTest, ALoopFarShorterThanAFrameFiresAFewLapsPerFrame) {
    // At 1e-30 s a lap, one 0.125 s frame would hold about 1e29 laps. Firing them all would never
    // finish, so the player has to limit the laps it handles per frame; two frames of at most four
    // give the bound of 8.
    assets.Write("Animations/Buzz.json", R"({"length": 1e-30, "wrap": "Loop",
        "events": [{"time": 0, "method": "OnFinished"}]})");
    player->AddClip("Buzz",
                    engine().GetSubsystem<engine::AnimationSystem>().LoadClip("Animations/Buzz"));
    player->Play("Buzz");
    world->Step(2, kDt);
    EXPECT_TRUE(player->IsPlaying("Buzz"));
    EXPECT_GT(receiver->finished, 0);
    EXPECT_LE(receiver->finished, 8) << "at most four laps' events per frame";
}

TEST(KeyTrackTest, ANanTimeHoldsTheFirstKey) {
    engine::KeyTrack<float> track;
    track.Add(0.0f, 1.0f);
    track.Add(1.0f, 2.0f);
    const auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    // Ordered comparisons with NaN are all false, so a key search can end anywhere unless it
    // allows for that; the expected result is the first key's value.
    EXPECT_EQ(track.Sample(std::numeric_limits<float>::quiet_NaN(), lerp), 1.0f);
    EXPECT_EQ(track.Sample(0.5f, lerp), 1.5f);
}

TEST_F(ClipPlayerTest, ContentListsClipsByPathAndPlaysTheDefaultOneWhenEnabled) {
    // The event lies at 0.25 s, exactly where two steps arrive, so a time that is just reached
    // counts as passed and fires once.
    assets.Write("Animations/Step.json", R"({"length": 0.5, "wrap": "Loop",
        "events": [{"time": 0.25, "method": "Footstep", "arg": 1}]})");
    assets.Write("Resources/Props/Walker.json", R"({"object": {"name": "Walker",
      "components": [{"type": "EventReceiver"},
        {"type": "ClipPlayer", "defaultClip": "Walk", "clips": [
          {"name": "Walk", "clip": "Animations/Step"},
          {"name": "Fly", "clip": "Animations/Missing"},
          {"name": "Slide", "clip": "Animations/Slide"}]}]}})");
    engine::GameObject* walker =
        engine().GetSubsystem<engine::Resources>().Instantiate("Props/Walker", {});
    ASSERT_NE(walker, nullptr);
    auto* walking = walker->GetComponent<ClipPlayer>();
    // A clip that cannot be found is reported and left out; the entries around it still load, and
    // the names keep the order of the list.
    EXPECT_TRUE(world->log().Contains(
        "Content error: no animation clip \"Animations/Missing\" (Animations/Missing.json)"));
    EXPECT_EQ(walking->ClipNames(), (std::vector<std::string>{"Walk", "Slide"}));
    EXPECT_FALSE(walking->HasClip("Fly"));
    // No Play call and no step come before this: the default clip starts as part of instantiating.
    EXPECT_TRUE(walking->IsPlaying("Walk")) << "plays automatically";

    world->Step(2, kDt);
    const auto* footsteps = walker->GetComponent<animation_testing::EventReceiver>();
    EXPECT_EQ(footsteps->steps, 1);
    EXPECT_EQ(footsteps->lastFoot, 1) << "an event passes its argument";
}

} // namespace

// The upper body and the legs of one figure play the same clip objects on two players, each
// moving only its own part; "Armour" shares a name prefix with "Arm" but is not below it.
TEST_F(ClipPlayerTest, MixingPathsLimitAPlayerToItsPartOfTheBody) {
    engine::GameObject& leg = world->Create("Leg");
    leg.transform().SetParent(&body->transform(), false);
    engine::GameObject& armour = world->Create("Armour");
    armour.transform().SetParent(&body->transform(), false);
    assets.Write("Animations/Stride.json", R"({"length": 1, "curves": [
        {"path": "Arm", "position": [[0, [0, 0, 0]], [1, [10, 0, 0]]]},
        {"path": "Leg", "position": [[0, [0, 0, 0]], [1, [0, 10, 0]]]},
        {"path": "Armour", "position": [[0, [0, 0, 0]], [1, [0, 0, 10]]]}]})");
    // Both players get this one clip object, so playing time must be kept per player and not in
    // the clip.
    const auto stride =
        engine().GetSubsystem<engine::AnimationSystem>().LoadClip("Animations/Stride");
    // "Body" now carries three players; the fixture's own never plays here.
    auto& top = body->AddComponent<ClipPlayer>();
    top.SetMixingPaths({"Arm"});
    top.AddClip("Stride", stride);
    auto& legs = body->AddComponent<ClipPlayer>();
    legs.SetMixingPaths({"Leg"});
    legs.AddClip("Stride", stride);

    top.Play("Stride");
    world->Step(4, kDt);
    EXPECT_FLOAT_EQ(ArmX(), 5.0f);
    EXPECT_FLOAT_EQ(leg.transform().LocalPosition().y, 0.0f) << "the legs did not play yet";
    // A plain text prefix test would take "Armour" for a part of "Arm" and move it to z = 5 here.
    EXPECT_FLOAT_EQ(armour.transform().LocalPosition().z, 0.0f);
    legs.Play("Stride");
    world->Step(2, kDt);
    // The players keep separate times: the top one is at 0.75 s and the legs, started later, at
    // 0.25 s.
    EXPECT_FLOAT_EQ(ArmX(), 7.5f);
    EXPECT_FLOAT_EQ(leg.transform().LocalPosition().y, 2.5f);
    EXPECT_FLOAT_EQ(armour.transform().LocalPosition().z, 0.0f) << "no player mixes it in";
    // A path that a player's mixing leaves out must not be reported as a missing object.
    EXPECT_FALSE(world->log().Contains("Animation: no object \"Leg\" below \"Body\""));
}
