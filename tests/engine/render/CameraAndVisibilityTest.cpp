/*
 * Checks when a renderer counts as visible to the main camera, which camera is the main one, and
 * which way the view's axes point. The fixture builds a world with rendering installed and one
 * tagged camera; tests add boxes and ask each one whether it is visible. Nothing is drawn: the
 * answers come from the positions, flags and clip distances as they stand at the moment of the
 * call, so a test can change the camera and ask the same box again.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::Camera;
using engine::MeshRenderer;
using engine::Vec3;
using engine::Vec4;

testing_support::TestWorldOptions WithRender() {
    testing_support::TestWorldOptions options;
    options.install = engine::InstallRender;
    return options;
}

// A camera ten metres behind the origin looking along +Z, on a 16:9 viewport.
class VisibilityTest : public ::testing::Test {
protected:
    VisibilityTest() {
        engine::GameObject& object = world_.Create("Main Camera", {0, 0, -10});
        object.SetTag(std::string(Camera::kMainCameraTag));
        camera_ = &object.AddComponent<Camera>();
    }

    // Adds a box scaled evenly on all axes. The size is the full edge, so a box reaches half of it
    // to each side of its position.
    MeshRenderer& Box(Vec3 position, float size = 1.0f) {
        engine::GameObject& object = world_.Create("Box", position);
        object.transform().SetLocalScale(Vec3(size));
        return object.AddComponent<MeshRenderer>();
    }

    testing_support::TestWorld world_{WithRender()};
    Camera* camera_ = nullptr;
};

// One box and the expected answer. The name becomes part of the test's name, which gtest limits to
// letters, digits and underscores.
struct VisibilityCase {
    const char* name;
    Vec3 position;
    float size;
    bool visible;
};

class VisibilityCases : public VisibilityTest,
                        public ::testing::WithParamInterface<VisibilityCase> {};

// At the origin, 10 m from the camera, the view reaches 10 * tan(30°) = 5.77 m up and 5.77 * 16 /
// 9 = 10.26 m sideways. A box of size 2 at x = 15 starts at 14 and is out, and one at y = 8 starts
// at 7 and is out. A box of size 6 at x = 12 starts at 9, so part of it is in view even though its
// centre is not.
TEST_P(VisibilityCases, BoundsAgainstTheMainCamerasFrustum) {
    const VisibilityCase& c = GetParam();
    EXPECT_EQ(Box(c.position, c.size).IsVisible(), c.visible);
}

// The frustum is 10.26 m to either side at the origin (60° vertical, 16:9).
INSTANTIATE_TEST_SUITE_P(
    Frustum, VisibilityCases,
    ::testing::Values(VisibilityCase{"InFront", {0, 0, 0}, 1, true},
                      VisibilityCase{"BehindTheCamera", {0, 0, -20}, 1, false},
                      VisibilityCase{"BeyondTheFarClip", {0, 0, 1000}, 1, false},
                      VisibilityCase{"InsideTheNearClip", {0, 0, -9.9f}, 0.1f, false},
                      VisibilityCase{"OffToTheRight", {15, 0, 0}, 2, false},
                      VisibilityCase{"OffToTheLeft", {-15, 0, 0}, 2, false},
                      VisibilityCase{"AboveTheView", {0, 8, 0}, 2, false},
                      VisibilityCase{"StraddlingTheEdge", {12, 0, 0}, 6, true}),
    [](const auto& param) { return std::string(param.param.name); });

// Both boxes stand where the InFront case is visible, so only the flags can hide them. Enabling
// one again has to bring it back without any frame in between.
TEST_F(VisibilityTest, HiddenOrInactiveRenderersAreNotVisible) {
    MeshRenderer& hidden = Box({0, 0, 0});
    MeshRenderer& inactive = Box({0, 0, 0});
    hidden.SetEnabled(false);
    inactive.gameObject().SetActive(false);
    EXPECT_FALSE(hidden.IsVisible());
    EXPECT_FALSE(inactive.IsVisible());
    hidden.SetEnabled(true);
    EXPECT_TRUE(hidden.IsVisible());
}

TEST_F(VisibilityTest, NothingIsVisibleWithoutACamera) {
    MeshRenderer& box = Box({0, 0, 0});
    camera_->gameObject().SetActive(false);
    EXPECT_FALSE(box.IsVisible());
}

TEST_F(VisibilityTest, FollowsTheCameraAsItTurnsAndItsFarClipChanges) {
    // The box is 290 m behind the camera, which stands at z = -10. Half a turn puts it ahead and
    // within the default far clip; a far clip of 200 then cuts it off again.
    MeshRenderer& behind = Box({0, 0, -300});
    EXPECT_FALSE(behind.IsVisible());
    camera_->transform().SetRotation(engine::EulerDegrees({0, 180, 0}));
    EXPECT_TRUE(behind.IsVisible());
    camera_->SetFarClip(200);
    EXPECT_FALSE(behind.IsVisible());
}

TEST_F(VisibilityTest, TheTaggedCameraIsMainAndTheFirstActiveOneStandsInForIt) {
    // The second camera carries no tag, so it becomes the main one only while the tagged camera is
    // inactive, and gives way as soon as that one returns.
    engine::GameObject& other = world_.Create("Side Camera", {100, 0, 0});
    Camera& side = other.AddComponent<Camera>();
    auto& render = world_.engine().GetSubsystem<engine::RenderSystem>();
    EXPECT_EQ(render.MainCamera(), camera_);
    // A menu switches views by activating one camera object and deactivating the others.
    camera_->gameObject().SetActive(false);
    EXPECT_EQ(render.MainCamera(), &side);
    camera_->gameObject().SetActive(true);
    EXPECT_EQ(render.MainCamera(), camera_);
}

TEST_F(VisibilityTest, ViewLooksAlongPlusZWithPlusXRightAndPlusYUp) {
    camera_->transform().SetRotation(engine::EulerDegrees({0, 90, 0}));
    // Turned to look along world +X, the camera's right is world -Z.
    const engine::Vec3 eye = camera_->transform().Position();
    const engine::Mat4 viewProjection = camera_->ProjectionMatrix(1.0f) * camera_->ViewMatrix();
    // Projects a world point and divides by w, which puts the visible range at -1 to 1 on each
    // axis. A point 10 m ahead and 2 m to the side lands at about 2 / (10 * tan(30°)) = 0.35, well
    // past the 0.1 asked for below.
    const auto clip = [&](Vec3 world) {
        const Vec4 p = viewProjection * Vec4(world, 1.0f);
        return Vec3(p) / p.w;
    };
    EXPECT_GT(clip(eye + Vec3(10, 0, -2)).x, 0.1f) << "right of the view";
    EXPECT_LT(clip(eye + Vec3(10, 0, 2)).x, -0.1f) << "left of the view";
    EXPECT_GT(clip(eye + Vec3(10, 2, 0)).y, 0.1f) << "above the view's centre";
    EXPECT_LT(std::abs(clip(eye + Vec3(10, 0, 0)).x), 1e-4f) << "straight ahead";
    // Uses the view matrix alone, because the sign of the depth has to be checked before the
    // projection changes it.
    EXPECT_LT((camera_->ViewMatrix() * Vec4(eye + Vec3(10, 0, 0), 1.0f)).z, 0.0f)
        << "GL eye space looks down -Z";
}

} // namespace
