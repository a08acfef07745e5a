/*
 * Follows render settings from scene JSON to the RenderSystem, then checks the parser and the fog
 * formula on their own. The scene tests write small scenes into a temporary folder, load them at
 * once by name and read the settings that are then in force.
 */
#include "engine/content/ContentError.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::FogSettings;
using engine::Vec3;

class RenderSettingsTest : public ::testing::Test {
protected:
    RenderSettingsTest() {
        assets_.Write("Scenes/Foggy.json", R"({"settings": {"render": {
            "ambient": [0.1, 0.2, 0.3],
            "fog": {"mode": "Linear", "start": 45, "end": 100, "color": [0.5, 0.5, 0.6]}}},
            "objects": []})");
        assets_.Write("Scenes/Plain.json", R"({"objects": []})");
        assets_.Write(
            "Scenes/Broken.json",
            R"({"settings": {"render": {"fog": {"start": 50, "end": 10}}}, "objects": []})");
    }

    engine::Engine& Engine() { return world_->engine(); }
    // Looks the settings up on every call, so a check made after a scene load sees that load's
    // result.
    const engine::RenderSettings& Settings() {
        return Engine().GetSubsystem<engine::RenderSystem>().Settings();
    }

    // Must stay above world_, whose initialiser takes this folder's path.
    testing_support::TempDir assets_;
    std::unique_ptr<testing_support::TestWorld> world_ =
        std::make_unique<testing_support::TestWorld>(
            testing_support::TestWorldOptions{assets_.Path(), {}, 1, engine::InstallRender});
};

TEST_F(RenderSettingsTest, ASceneBringsItsFogAndAmbientAndTheNextSceneItsOwn) {
    ASSERT_TRUE(Engine().scenes().LoadSceneNow("Foggy"));
    EXPECT_TRUE(Settings().fog.enabled);
    EXPECT_EQ(Settings().fog.start, 45.0f);
    EXPECT_EQ(Settings().fog.end, 100.0f);
    EXPECT_EQ(Settings().fog.color, Vec3(0.5f, 0.5f, 0.6f));
    EXPECT_EQ(Settings().ambient, Vec3(0.1f, 0.2f, 0.3f));

    ASSERT_TRUE(Engine().scenes().LoadSceneNow("Plain"));
    // Plain has no settings block, so loading it must bring back the defaults instead of leaving
    // Foggy's fog and ambient in place.
    EXPECT_FALSE(Settings().fog.enabled);
    EXPECT_EQ(Settings().ambient, engine::RenderSettings{}.ambient);
}

TEST_F(RenderSettingsTest, ALevelLoadedOnTopKeepsTheHostsLook) {
    ASSERT_TRUE(Engine().scenes().LoadSceneNow("Plain"));
    ASSERT_TRUE(Engine().scenes().LoadSceneNow("Foggy", engine::SceneLoadMode::Additive));
    // Foggy would turn the fog on if loaded alone; loaded additively, its render settings are left
    // out.
    EXPECT_FALSE(Settings().fog.enabled);
}

TEST_F(RenderSettingsTest, BrokenSettingsAreAContentErrorAndKeepTheDefaults) {
    Engine().scenes().LoadSceneNow("Broken");
    // The fog ends at 10, before its start at 50, which counts as one content error for the whole
    // load.
    EXPECT_EQ(Engine().ContentErrorCount(), 1);
    EXPECT_FALSE(Settings().fog.enabled);
}

TEST(RenderSettingsJson, RejectsWhatItCannotShow) {
    // In turn: an unsupported fog mode, an unknown key, a colour with two channels and text in
    // place of a number.
    for (const char* text : {R"({"fog": {"mode": "Exponential"}})", R"({"sky": [1, 1, 1]})",
                             R"({"ambient": [1, 1]})", R"({"fog": {"start": "near"}})"}) {
        EXPECT_THROW(engine::RenderSettings::FromJson(nlohmann::json::parse(text)),
                     engine::ContentError)
            << text;
    }
}

TEST(FogDensity, RisesLinearlyFromStartToEnd) {
    FogSettings fog;
    fog.enabled = true;
    fog.start = 45;
    fog.end = 100;
    EXPECT_EQ(fog.Density(10), 0.0f);
    EXPECT_EQ(fog.Density(45), 0.0f);
    // (72.5 - 45) / (100 - 45) = 27.5 / 55 = 0.5. Outside the range the density is clamped to 0
    // and 1.
    EXPECT_NEAR(fog.Density(72.5f), 0.5f, 1e-6f);
    EXPECT_EQ(fog.Density(100), 1.0f);
    EXPECT_EQ(fog.Density(500), 1.0f);
    fog.enabled = false;
    EXPECT_EQ(fog.Density(500), 0.0f);
}

} // namespace
