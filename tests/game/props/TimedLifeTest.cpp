/*
 * Steps worlds frame by frame and checks on which frame an object disappears. Objects come from
 * JSON or the game's factory and are held through engine::Handle, which tests false once its
 * object is gone, so the handle itself is what the checks read. The timer cases share one
 * parameterised fixture; the sound and scene-load tests build their own objects.
 */
#include "engine/audio/AudioSource.h"
#include "game/model/ObjectFactory.h"
#include "support/GameWorld.h"

#include <string>

namespace {

struct LifeCase {
    const char* component;
    const char* field;
    // Seconds. With a null field it is not handed to the component and only records the default
    // that framesKept relies on.
    float limit;
    float dt;
    // Frames after which the object is still there; the next one removes it.
    int framesKept;
};

class TimedLifeTest : public game_tests::GameTest, public ::testing::WithParamInterface<LifeCase> {
protected:
    engine::Handle<engine::GameObject> BuildTimed() {
        const LifeCase& c = GetParam();
        nlohmann::json component{{"type", c.component}};
        // Leaving the field out of the JSON makes the component fall back on its own default, so a
        // null field tests that default.
        if (c.field != nullptr) {
            component[c.field] = c.limit;
        }
        world.Build({{{"name", "Effect"}, {"components", {component}}}});
        return engine::Handle<engine::GameObject>(world.Find("Effect"));
    }
};

TEST_P(TimedLifeTest, LivesUntilItsTimeIsExceededNotReached) {
    const auto effect = BuildTimed();
    // With a limit of 1.0 and frames of 0.25, four frames reach exactly 1.0 and the object stays;
    // the fifth makes 1.25 and removes it.
    world.Step(GetParam().framesKept, GetParam().dt);
    EXPECT_TRUE(effect) << "removed at exactly its time";
    world.Step(1, GetParam().dt);
    EXPECT_FALSE(effect);
}

TEST_P(TimedLifeTest, StandsStillWhilePaused) {
    const auto effect = BuildTimed();
    engine().time().SetTimeScale(0.0f);
    // For a limit of 1.0 this is 16 frames of 0.25, which would be long enough to remove the
    // object if its timer ignored the time scale.
    world.Step(GetParam().framesKept * 4, GetParam().dt);
    EXPECT_TRUE(effect);
}

// Quarter and half seconds add up exactly, so the boundary frame is known.
INSTANTIATE_TEST_SUITE_P(Timers, TimedLifeTest,
                         ::testing::Values(LifeCase{"AutoDestruct", "_timerMax", 1.0f, 0.25f, 4},
                                           LifeCase{"AutoDestruct", nullptr, 1.0f, 0.25f, 4},
                                           LifeCase{"DestroyAfterTime", "TimerMax", 1.0f, 0.25f, 4},
                                           LifeCase{"DestroyAfterTime", nullptr, 5.0f, 0.5f, 10}));

class SoundLifeTest : public game_tests::GameTest {};

TEST_F(SoundLifeTest, OneShotSoundGoesWhenItHasPlayed) {
    const engine::Handle<engine::GameObject> sound(
        game::ObjectFactory::Spawn(game::ObjectFactory::kPistolSoundPath, engine::Vec3(0.0f)));
    ASSERT_TRUE(sound);
    const auto* source = sound->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->Clip());
    const float length = source->Clip()->Length();
    // Stops 0.05 seconds before the clip ends; the next step lands 0.05 seconds after it.
    world.StepSeconds(length - 0.05f);
    EXPECT_TRUE(sound);
    world.StepSeconds(0.1f);
    EXPECT_FALSE(sound);
}

TEST_F(SoundLifeTest, SoundObjectWithoutSourceDoesNotLinger) {
    world.Build({{{"name", "Broken"}, {"components", {{{"type", "DestroySoundOnFinish"}}}}}});
    const engine::Handle<engine::GameObject> broken(world.Find("Broken"));
    world.Step();
    EXPECT_FALSE(broken);
}

class DontDestroyOnLoadTest : public game_tests::GameTest {};

TEST_F(DontDestroyOnLoadTest, MarkedObjectSurvivesSceneLoadsWithItsChildren) {
    world.Build({{{"name", "Music"},
                  {"components", {{{"type", "DontDestroyOnLoad"}}}},
                  {"children", {{{"name", "Speaker"}}}}},
                 {{"name", "Floor"}}});
    const engine::Handle<engine::GameObject> music(world.Find("Music"));
    const engine::Handle<engine::GameObject> floor(world.Find("Floor"));
    world.Step();
    engine().scenes().CreateScene("Next");
    world.Step();
    // The unmarked object is the control: its loss proves that the scene change really cleared the
    // old scene.
    EXPECT_FALSE(floor);
    ASSERT_TRUE(music);
    EXPECT_NE(music->transform().Find("Speaker"), nullptr);
    // Comparing pointers shows that the same object survived, not a new one of the same name.
    EXPECT_EQ(engine().FindObject("Music"), music.Get());
}

} // namespace
