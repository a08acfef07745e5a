/*
 * Checks how the material field of a mesh renderer turns into a material: by asset name, from an
 * inline colour or object, or not at all when it is null or broken. Each test passes raw JSON
 * values to a helper that writes a scene with one object per value, starts a world on the
 * temporary assets folder, loads the scene and returns the renderers in the same order. The last
 * tests cover sharing: a change to a shared material shows on each renderer that uses it, while a
 * renderer's own copy stays separate.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::MeshRenderer;
using engine::Vec4;

class MaterialTest : public ::testing::Test {
protected:
    MaterialTest() {
        assets_.Write("Materials/Team/Red.json", R"({"color": [1, 0, 0]})");
        assets_.Write(
            "Materials/Belt.json",
            R"({"texture": "Textures/Belt.png", "scale": [2, 1], "blend": "Transparent"})");
        // Not a real image: here the file only has to exist, so that the material's reference to
        // it is not an error.
        assets_.Write("Textures/Belt.png", "not decoded headless");
    }

    // Loads a scene of one object per material field value, named A, B, ...
    std::vector<MeshRenderer*> LoadRenderers(const std::vector<std::string>& materials) {
        std::string objects;
        char name = 'A';
        for (const std::string& material : materials) {
            // Each value is pasted in as it stands, so a string has to bring its own JSON quotes:
            // "Team/Red" with quotes names an asset, while a bare null means no material. The
            // first object becomes {"name": "A", ...}, and the counter moves on to B.
            objects += std::string(objects.empty() ? "" : ",") + R"({"name": ")" + name++ +
                       R"(", "components": [{"type": "MeshRenderer", "material": )" + material +
                       "}]}";
        }
        assets_.Write("Scenes/Materials.json", R"({"objects": [)" + objects + "]}");
        // Created only now, when the assets and the scene are on disk. A second call would replace
        // the world, and renderers returned earlier would be gone with it.
        world_ = std::make_unique<testing_support::TestWorld>(Options());
        EXPECT_TRUE(world_->engine().scenes().LoadSceneNow("Materials"));
        std::vector<MeshRenderer*> renderers;
        // The counter stands one past the last name used: after two materials it is C, so this
        // visits A and B.
        for (char n = 'A'; n < name; ++n) {
            renderers.push_back(
                world_->engine().FindObject(std::string(1, n))->GetComponent<MeshRenderer>());
        }
        return renderers;
    }

    testing_support::TestWorldOptions Options() const {
        testing_support::TestWorldOptions options;
        options.assetsDir = assets_.Path();
        options.install = engine::InstallRender;
        return options;
    }

    // Needs a world, so it may be called only after LoadRenderers.
    int ContentErrors() const { return world_->engine().ContentErrorCount(); }

    // Declared before the world so that the folder outlives the engine that reads from it.
    testing_support::TempDir assets_;
    std::unique_ptr<testing_support::TestWorld> world_;
};

TEST_F(MaterialTest, EveryWayOfNamingAnAssetSharesOneMaterial) {
    const auto r = LoadRenderers({R"("Team/Red")", R"("Materials/Team/Red.json")"});
    ASSERT_TRUE(r[0]->GetMaterial());
    // Compares the references themselves, not the colours: the short name and the full path have
    // to lead to one object, which then reports the short name as its source.
    EXPECT_EQ(r[0]->GetMaterial(), r[1]->GetMaterial());
    EXPECT_EQ(r[0]->GetMaterial()->color, Vec4(1, 0, 0, 1));
    EXPECT_EQ(r[0]->GetMaterial()->Source(), "Team/Red");
    EXPECT_EQ(ContentErrors(), 0);
}

TEST_F(MaterialTest, InlineColoursAndObjectsMakeMaterialsOfTheirOwn) {
    const auto r = LoadRenderers(
        {"[0, 0.5, 1, 0.5]", R"({"color": [0, 1, 0], "lit": false})", "null", R"("Belt")"});
    // Fatal, because a material that failed to load would be null and the lines below look inside
    // it. It also shows that a null field is no error.
    ASSERT_EQ(ContentErrors(), 0);
    EXPECT_EQ(r[0]->GetMaterial()->color, Vec4(0, 0.5f, 1, 0.5f));
    EXPECT_TRUE(r[0]->GetMaterial()->IsTransparent()) << "alpha below 1";
    EXPECT_FALSE(r[1]->GetMaterial()->lit);
    EXPECT_FALSE(r[2]->GetMaterial());
    const engine::Material& belt = *r[3]->GetMaterial();
    EXPECT_EQ(belt.mainTexture.path, "Textures/Belt.png");
    EXPECT_EQ(belt.mainTextureScale, engine::Vec2(2, 1));
    EXPECT_EQ(belt.blend, engine::BlendMode::Transparent);
}

// The field is raw JSON for the material, as LoadRenderers expects it.
struct BrokenMaterial {
    const char* name;
    const char* field;
};

class BrokenMaterials : public MaterialTest,
                        public ::testing::WithParamInterface<BrokenMaterial> {};

// A bad field counts as exactly one error and does not stop the scene: the helper still expects
// the load to succeed, and the object keeps its renderer, only without a material.
TEST_P(BrokenMaterials, AreContentErrorsAndLeaveTheRendererWithout) {
    const auto r = LoadRenderers({GetParam().field});
    EXPECT_EQ(ContentErrors(), 1);
    EXPECT_FALSE(r[0]->GetMaterial());
}

INSTANTIATE_TEST_SUITE_P(Content, BrokenMaterials,
                         ::testing::Values(BrokenMaterial{"MissingAsset", R"("Team/Purple")"},
                                           BrokenMaterial{"UnknownKey", R"({"colour": [1, 0, 0]})"},
                                           BrokenMaterial{"MissingTexture",
                                                          R"({"texture": "Textures/None.png"})"},
                                           BrokenMaterial{"UnknownBlend", R"({"blend": "Glow"})"},
                                           BrokenMaterial{"NotAMaterial", "7"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MaterialTest, ScrollingASharedMaterialMovesEveryRendererOfIt) {
    const auto r = LoadRenderers({R"("Belt")", R"("Belt")"});
    // The result tells whether the material has a texture by that name: the main texture is
    // accepted, and the other name below is turned down.
    EXPECT_TRUE(r[0]->GetMaterial()->SetTextureOffset("_MainTex", {0.25f, 0}));
    EXPECT_EQ(r[1]->GetMaterial()->mainTextureOffset, engine::Vec2(0.25f, 0));
    EXPECT_FALSE(r[0]->GetMaterial()->SetTextureOffset("_BumpMap", {1, 1}));
}

TEST_F(MaterialTest, AnOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    const auto r = LoadRenderers({R"("Team/Red")", R"("Team/Red")"});
    const engine::MaterialRef shared = r[0]->GetMaterial();
    // The first call makes the copy and later calls return the same one, so the address must not
    // change. The shared material stays red, and the other renderer still points to it.
    engine::Material& own = r[0]->OwnMaterial();
    own.color = Vec4(0, 0, 1, 1);
    EXPECT_EQ(&r[0]->OwnMaterial(), &own);
    EXPECT_EQ(shared->color, Vec4(1, 0, 0, 1));
    EXPECT_EQ(r[1]->GetMaterial(), shared);
    // A team swap replaces the copy with the shared material again.
    r[0]->SetMaterial(shared);
    // With the shared material back in place, asking for an own one has to make a new copy.
    // Returning the shared one would let a change to this renderer reach the others.
    EXPECT_NE(&r[0]->OwnMaterial(), shared.get());
}

} // namespace
