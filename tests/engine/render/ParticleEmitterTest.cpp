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
    ParticleEmitter& Emitter(ParticleSettings settings) {
        ParticleEmitter& emitter = world_.Create("Effect").AddComponent<ParticleEmitter>();
        emitter.SetSettings(settings);
        return emitter;
    }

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
    EXPECT_NEAR(static_cast<int>(emitter.Particles().size()), 15, 1);
}

TEST_F(ParticleEmitterTest, EmissionOffStopsNewParticlesAndTheOldOnesDie) {
    ParticleEmitter& emitter = Emitter(Still(50.0f, 0, 0.5f));
    world_.StepSeconds(0.2f);
    ASSERT_FALSE(emitter.Particles().empty());
    emitter.SetEmission(false);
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
    EXPECT_EQ(emitter.Particles().size(), 8u);
}

TEST_F(ParticleEmitterTest, NeverHoldsMoreThanItsMaximum) {
    ParticleSettings settings = Still(1000.0f, 50, 10.0f);
    settings.maxParticles = 30;
    ParticleEmitter& emitter = Emitter(settings);
    world_.StepSeconds(1.0f);
    EXPECT_EQ(emitter.Particles().size(), 30u);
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
    EXPECT_NEAR(particle.position.y, -0.5f * 9.81f * 0.25f, 0.05f);
    EXPECT_NEAR(emitter.SizeAt(particle), 0.4f, 1e-4f);
    EXPECT_NEAR(emitter.ColorAt(particle).x, 0.5f, 1e-4f);
    EXPECT_NEAR(emitter.ColorAt(particle).w, 0.5f, 1e-4f);
}

TEST_F(ParticleEmitterTest, StandsStillWhileTheGameIsPaused) {
    ParticleEmitter& emitter = Emitter(Still(20.0f, 3, 0.5f));
    world_.Step();
    world_.engine().time().SetTimeScale(0.0f);
    world_.StepSeconds(2.0f);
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
        ASSERT_GE(cosAngle, std::cos(glm::radians(30.0f)) - 1e-4f);
    }
}

TEST(ParticleSettingsContent, PresetsAndOverridesReadFromOneField) {
    testing_support::TestWorld world;
    engine::LoadContext context{world.engine(), "test", {}, {}};
    ParticleSettings settings;
    engine::FieldCodec<ParticleSettings>::Read("Blood", settings, context);
    EXPECT_EQ(settings.burst, ParticleSettings::Preset("Blood")->burst);

    engine::FieldCodec<ParticleSettings>::Read(
        nlohmann::json::parse(R"({"preset": "Explosion", "burst": 7, "lifetime": [1, 2]})"),
        settings, context);
    EXPECT_EQ(settings.burst, 7);
    EXPECT_EQ(settings.lifetime.max, 2.0f);
    EXPECT_EQ(settings.spread, ParticleSettings::Preset("Explosion")->spread);

    for (const char* broken : {R"("Sparkles")", R"({"rate": -1})", R"({"lifetime": [2, 1]})",
                               R"({"colour": [1, 1, 1]})"}) {
        EXPECT_THROW(engine::FieldCodec<ParticleSettings>::Read(nlohmann::json::parse(broken),
                                                                settings, context),
                     engine::ContentError)
            << broken;
    }
}

} // namespace
