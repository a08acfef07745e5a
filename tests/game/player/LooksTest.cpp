/*
 * Checks two components that change how things look: the blood screen that flashes on damage, and
 * the setter that gives a body its team's material. Both are built from small scene documents, in
 * which components refer to each other by id, so the loading of their references is exercised too.
 * The blood tests drive the screen through the game model's damage calls and read the image's
 * alpha, while the material tests call the setter directly.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiImage.h"
#include "game/model/GameModel.h"
#include "game/player/BloodScreen.h"
#include "game/stickman/TeamMaterialSetter.h"
#include "support/GameWorld.h"

namespace {

using game::GameModel;

class BloodScreenTest : public game_tests::GameTest {
protected:
    void SetUp() override {
        // The image is authored opaque red, so the white, invisible colour seen later must come
        // from the BloodScreen component.
        world.Build({{{"name", "Blood"},
                      {"components",
                       {{{"type", "UiImage"}, {"id", 2}, {"color", {1, 0, 0, 1}}},
                        {{"type", "BloodScreen"}, {"id", 3}, {"_bloodImage", {{"ref", 2}}}}}}}});
        image = world.Find("Blood")->GetComponent<engine::UiImage>();
        // One frame passes before any test body runs, giving the component time to set up its
        // image.
        world.Step();
    }

    float Alpha() const { return image->Color().w; }

    engine::UiImage* image = nullptr;
};

TEST_F(BloodScreenTest, StartsWhiteAndInvisible) {
    EXPECT_EQ(image->Color(), engine::Vec4(1.0f, 1.0f, 1.0f, 0.0f));
}

TEST_F(BloodScreenTest, FlashFadesOutInOneSecond) {
    GameModel::DrainHealth(0.1f);
    // Checked before any step: the flash appears within the damage call itself, not on the next
    // frame.
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.02f);
    // The two waits add up to 1.02 s, slightly more than the fade, so the rounding of frames
    // cannot leave a remainder.
    world.StepSeconds(0.52f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(image->Color(), engine::Vec4(1.0f, 1.0f, 1.0f, 0.0f));
}

TEST_F(BloodScreenTest, SustainedDamageKeepsItVisible) {
    for (int frame = 0; frame < 90; ++frame) {
        world.Step();
        // Damage follows the step, so the loop ends on a fresh hit and the alpha must be exactly
        // 1, however far it faded in between.
        GameModel::DamagePlayer(0.001f);
    }
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(BloodScreenTest, DisabledScreenIgnoresDamage) {
    world.Find("Blood")->GetComponent<game::BloodScreen>()->SetEnabled(false);
    // The damage comes with no step in between, so the screen must stop listening as soon as it is
    // disabled.
    GameModel::DamagePlayer(0.1f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

class TeamMaterialTest : public game_tests::GameTest {
protected:
    void SetUp() override {
        // Builds one child with a renderer; its id is what the setter's _renderers list refers to.
        auto part = [](int id, const char* name) {
            return nlohmann::json{{"name", name},
                                  {"components", {{{"type", "MeshRenderer"}, {"id", id}}}}};
        };
        // The team number is the index into _materials: 0 is Special, 1 is Blue and 2 is Red.
        world.Build({{{"name", "Body"},
                      {"components",
                       {{{"type", "TeamMaterialSetter"},
                         {"_materials", {"Team/Special", "Team/Blue", "Team/Red"}},
                         {"_renderers", {{{"ref", 11}}, {{"ref", 12}}, {{"ref", 13}}}}}}},
                      {"children", {part(11, "Head"), part(12, "Torso"), part(13, "Legs")}}}});
        setter = world.Find("Body")->GetComponent<game::TeamMaterialSetter>();
        // Collected from the hierarchy, not from the setter's own list, so a renderer the setter
        // overlooked would still be checked.
        renderers = world.Find("Body")->GetComponentsInChildren<engine::MeshRenderer>();
    }

    game::TeamMaterialSetter* setter = nullptr;
    std::vector<engine::MeshRenderer*> renderers;
};

TEST_F(TeamMaterialTest, EveryRendererGetsTheTeamsEntry) {
    ASSERT_EQ(renderers.size(), 3u);
    setter->SetTeam(2);
    for (const auto* renderer : renderers) {
        EXPECT_EQ(renderer->GetMaterial(), setter->_materials[2]);
    }
    EXPECT_EQ(renderers[0]->GetMaterial()->Source(), "Team/Red");
}

TEST_F(TeamMaterialTest, TeamWithoutMaterialIsAContentErrorAndChangesNothing) {
    setter->SetTeam(1);
    const int errors = engine().ContentErrorCount();
    // With three materials the last valid index is 2, so 3 is the first team without one. The blue
    // material from the earlier call must survive.
    setter->SetTeam(3);
    EXPECT_EQ(engine().ContentErrorCount(), errors + 1);
    EXPECT_EQ(renderers[1]->GetMaterial()->Source(), "Team/Blue");
}

} // namespace
