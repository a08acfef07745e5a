/*
 * Steps a test world by known amounts of time and compares an emitter's live particles with
 * counts, ages and positions worked out by hand. The emitter tests start from settings without
 * speed, gravity or lifetime spread and turn on just what they examine. The look tests write JSON
 * files into a temporary assets folder and read settings that refer to them by name.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/content/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::ParticleEmitter;
using engine::ParticleSettings;
using engine::Vec3;

class ParticleEmitterTest : public ::testing::Test {
protected:
    // Settings go in before the caller's first step, because that step fires the burst. Each call
    // creates another object in the same world, so a test may run several emitters side by side.
    ParticleEmitter& Emitter(ParticleSettings settings) {
        ParticleEmitter& emitter = world_.Create("Effect").AddComponent<ParticleEmitter>();
        emitter.SetSettings(settings);
        return emitter;
    }

    // Equal lifetime limits make the particles of one step die together, and zero speed and
    // gravity keep them where they were born.
    static ParticleSettings Still(float rate, int burst, float lifetime) {
        ParticleSettings s;
        s.rate = rate;
        s.burst = burst;
        s.lifetime = {lifetime, lifetime};
        s.speed = {0.0f, 0.0f};
        s.gravity = 0.0f;
        return s;
    }

    testing_support::TestWorld world_{{{}, {}, 1, engine::InstallRender}};
};

TEST_F(ParticleEmitterTest, BurstsOnceThenEmitsAtItsRate) {
    ParticleEmitter& emitter = Emitter(Still(10.0f, 5, 100.0f));
    world_.Step();
    EXPECT_EQ(emitter.Particles().size(), 5u);
    world_.StepSeconds(1.0f);
    // 5 from the burst plus 10 per second for one second makes 15. The tolerance allows for a
    // particle falling just before or after the last step, and the lifetime of 100 s rules out
    // deaths.
    EXPECT_NEAR(static_cast<int>(emitter.Particles().size()), 15, 1);
}

TEST_F(ParticleEmitterTest, EmissionOffStopsNewParticlesAndTheOldOnesDie) {
    ParticleEmitter& emitter = Emitter(Still(50.0f, 0, 0.5f));
    world_.StepSeconds(0.2f);
    ASSERT_FALSE(emitter.Particles().empty());
    emitter.SetEmission(false);
    // 0.6 s is longer than the 0.5 s lifetime, so even a particle born just before the switch is
    // gone.
    world_.StepSeconds(0.6f);
    EXPECT_TRUE(emitter.Particles().empty());
    EXPECT_FALSE(emitter.IsVisible()) << "nothing left to see";
}

TEST_F(ParticleEmitterTest, SwitchingEmissionBackOnFiresTheBurstAgain) {
    ParticleEmitter& emitter = Emitter(Still(0.0f, 4, 10.0f));
    world_.Step();
    emitter.SetEmission(false);
    emitter.SetEmission(true);
    emitter.SetEmission(true); // already on: no second burst
    world_.Step();
    // Off and on happen without a step between them and still count as a restart: 4 + 4 = 8, as
    // the first four live for 10 s.
    EXPECT_EQ(emitter.Particles().size(), 8u);
}

TEST_F(ParticleEmitterTest, NeverHoldsMoreThanItsMaximum) {
    // The second makes more in one frame than an int counts.
    for (const float rate : {1000.0f, 1e30f}) {
        ParticleSettings settings = Still(rate, 50, 10.0f);
        settings.maxParticles = 30;
        ParticleEmitter& emitter = Emitter(settings);
        world_.StepSeconds(1.0f);
        // Nothing dies within the second, so the cap alone keeps the count at 30; the burst of 50
        // would already exceed it.
        EXPECT_EQ(emitter.Particles().size(), 30u) << rate;
    }
}

TEST_F(ParticleEmitterTest, GravityPullsParticlesDownAndLifeRunsColourAndSize) {
    ParticleSettings settings = Still(0.0f, 1, 1.0f);
    settings.gravity = 1.0f;
    settings.startSize = 0.2f;
    settings.endSize = 0.6f;
    settings.startColor = {1, 0, 0, 1};
    settings.endColor = {0, 0, 1, 0};
    ParticleEmitter& emitter = Emitter(settings);
    world_.Step(31, 1.0f / 60.0f); // born in the first step, then half a second old
    ASSERT_EQ(emitter.Particles().size(), 1u);
    const engine::Particle& particle = emitter.Particles().front();
    EXPECT_NEAR(particle.age, 0.5f, 1e-4f);
    // Half of g times t squared is about 1.23 m of fall. Integrating in steps of 1/60 s can miss
    // that by about 0.5 * 9.81 * 0.5 / 60 = 0.04, which the tolerance covers.
    EXPECT_NEAR(particle.position.y, -0.5f * 9.81f * 0.25f, 0.05f);
    // Halfway through a life of 1 s the size is 0.2 + 0.5 * (0.6 - 0.2) = 0.4.
    EXPECT_NEAR(emitter.SizeAt(particle), 0.4f, 1e-4f);
    EXPECT_NEAR(emitter.ColorAt(particle).x, 0.5f, 1e-4f);
    EXPECT_NEAR(emitter.ColorAt(particle).w, 0.5f, 1e-4f);
}

TEST_F(ParticleEmitterTest, StandsStillWhileTheGameIsPaused) {
    ParticleEmitter& emitter = Emitter(Still(20.0f, 3, 0.5f));
    world_.Step();
    world_.engine().time().SetTimeScale(0.0f);
    world_.StepSeconds(2.0f);
    // The pause lasts four lifetimes, so an emitter running on unscaled time would have lost these
    // three.
    EXPECT_EQ(emitter.Particles().size(), 3u);
    EXPECT_EQ(emitter.Particles().front().age, 0.0f);
}

TEST_F(ParticleEmitterTest, ParticlesLeaveWithinTheConeAroundTheEmittersForward) {
    ParticleSettings settings = Still(0.0f, 200, 10.0f);
    settings.speed = {1.0f, 1.0f};
    settings.spread = 30.0f;
    ParticleEmitter& emitter = Emitter(settings);
    emitter.transform().SetRotation(engine::EulerDegrees({0, 90, 0})); // forward is +X
    world_.Step();
    for (const engine::Particle& particle : emitter.Particles()) {
        const float cosAngle = glm::dot(glm::normalize(particle.velocity), Vec3(1, 0, 0));
        // The spread is measured from the axis to the edge of the cone, so 30 allows 30 degrees to
        // every side. A fixed speed of 1 keeps normalize away from a zero vector.
        ASSERT_GE(cosAngle, std::cos(glm::radians(30.0f)) - 1e-4f);
    }
}

// Particle looks are content: a field names one, or lays settings over one.
class ParticleLooksTest : public ::testing::Test {
protected:
    ParticleLooksTest() {
        assets_.Write("Particles/Spark.json",
                      R"({"burst": 12, "spread": 70, "blend": "Additive"})");
        assets_.Write("Particles/BlueSpark.json",
                      R"({"preset": "Spark", "startColor": [0, 0, 1, 1]})");
        assets_.Write("Particles/Ouroboros.json", R"({"preset": "Ouroboros"})");
        assets_.Write("Particles/Broken.json", R"({"burst": )");
    }

    ParticleSettings Read(const nlohmann::json& value) {
        ParticleSettings settings;
        engine::FieldCodec<ParticleSettings>::Read(value, settings, context_);
        return settings;
    }

    // Keep this order: members are initialised as declared, and the world needs the folder's path
    // while the context needs the world's engine. The constructor body writes the files after all
    // three exist.
    testing_support::TempDir assets_;
    testing_support::TestWorld world_{{assets_.Path(), {}, 1, engine::InstallRender}};
    engine::LoadContext context_{world_.engine(), "test", {}, {}};
};

TEST_F(ParticleLooksTest, AFieldNamesALookOrLaysSettingsOverOne) {
    EXPECT_EQ(Read("Spark").burst, 12);
    EXPECT_EQ(Read("Spark").blend, engine::BlendMode::Additive);

    const ParticleSettings blue = Read("BlueSpark");
    // BlueSpark sets only a colour, so 70 must have come through from Spark.
    EXPECT_EQ(blue.spread, 70.0f);
    EXPECT_EQ(blue.startColor, engine::Vec4(0, 0, 1, 1));

    const ParticleSettings laid =
        Read(nlohmann::json::parse(R"({"preset": "Spark", "burst": 7, "lifetime": [1, 2]})"));
    EXPECT_EQ(laid.burst, 7);
    EXPECT_EQ(laid.lifetime.max, 2.0f);
    EXPECT_EQ(laid.spread, 70.0f);
}

TEST_F(ParticleLooksTest, MissingBrokenAndCircularLooksAreContentErrors) {
    // The first three are JSON strings naming a look that is absent, cut off or its own preset.
    // The rest are objects with a wrong type, a negative rate, a reversed range, an unaccepted key
    // or numbers too large for content.
    for (const char* broken :
         {R"("Sparkles")", R"("Broken")", R"("Ouroboros")", R"({"preset": 3})", R"({"rate": -1})",
          R"({"lifetime": [2, 1]})", R"({"colour": [1, 1, 1]})", R"({"rate": 1e30})",
          R"({"burst": 2147483647})", R"({"maxParticles": 2000000000})"}) {
        EXPECT_THROW(Read(nlohmann::json::parse(broken)), engine::ContentError) << broken;
    }
    // A failed read leaves nothing behind: the look reads as well as ever afterwards.
    EXPECT_EQ(Read("Spark").burst, 12);
}

} // namespace
