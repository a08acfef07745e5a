/*
 * Checks that the follow camera's arm shortens when something solid stands between the body and
 * the camera, and eases back to its resting offset afterwards. The fixture parents a camera to a
 * body, and the tests place obstacles behind that body, step the world and read the camera's local
 * position. Moving bodies and triggers must have no effect, nor must a wall once the camera has
 * been detached.
 */
#include "game/player/FollowCameraArm.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "support/GameWorld.h"

namespace game_tests {
namespace {

// A body with its follow camera 6.8 behind and 3.4 above it, as on the player's stickman.
class FollowCameraArmTest : public GameTest {
protected:
    FollowCameraArmTest() {
        body.AddComponent<engine::CharacterController>();
        camera.transform().SetParent(&body.transform(), false);
        // The resting offset is set before the arm component is added, so the camera is already in
        // place when the arm first sees it.
        camera.transform().SetLocalPosition(kRest);
        arm = &camera.AddComponent<game::FollowCameraArm>();
    }

    engine::GameObject& Wall(engine::Vec3 position) {
        engine::GameObject& wall = world.Create("Wall", position);
        // Only 0.5 thick along z: a wall placed at -4 fills the space from -4.25 to -3.75.
        wall.AddComponent<engine::BoxCollider>().SetSize({20.0f, 10.0f, 0.5f});
        return wall;
    }

    static constexpr engine::Vec3 kRest{0.0f, 3.4f, -6.8f};
    engine::GameObject& body = world.Create("Body");
    engine::GameObject& camera = world.Create("Camera");
    game::FollowCameraArm* arm = nullptr;
};

TEST_F(FollowCameraArmTest, AWallBehindTheStickmanPullsTheCameraInUntilItIsGone) {
    world.Step(2);
    EXPECT_NEAR(camera.transform().LocalPosition().z, kRest.z, 1e-4f);

    engine::GameObject& wall = Wall({0.0f, 0.0f, -4.0f});
    world.Step(2);
    const float blockedZ = camera.transform().LocalPosition().z;
    EXPECT_GT(blockedZ, -4.0f) << "the camera stays on the stickman's side of the wall";
    EXPECT_LT(blockedZ, -2.0f) << "and keeps as much of its arm as the wall allows";

    engine().Destroy(wall);
    // Six frames are enough to see movement but too few to arrive, which separates easing from a
    // jump.
    world.Step(6);
    const float easingZ = camera.transform().LocalPosition().z;
    EXPECT_LT(easingZ, blockedZ) << "it eases back out";
    EXPECT_GT(easingZ, kRest.z) << "over several frames, not at once";
    world.StepSeconds(2.0f);
    EXPECT_NEAR(camera.transform().LocalPosition().z, kRest.z, 1e-3f);
}

TEST_F(FollowCameraArmTest, MovingBodiesAndTriggersDoNotPushTheCameraIn) {
    // A straight line from the body's origin to the resting offset is 2.0 high at z -4, so this
    // body stands right across it.
    engine::GameObject& passer = world.Create("Passer", {0.0f, 2.2f, -4.0f});
    passer.AddComponent<engine::CharacterController>();
    engine::GameObject& zone = Wall({0.0f, 0.0f, -3.0f});
    zone.GetComponent<engine::BoxCollider>()->SetTrigger(true);
    world.Step(3);
    EXPECT_NEAR(camera.transform().LocalPosition().z, kRest.z, 1e-4f);
}

TEST_F(FollowCameraArmTest, RestsOnceTheCameraLeavesItsBody) {
    world.Step(1);
    camera.transform().SetParent(nullptr, true);
    const engine::Vec3 released = camera.transform().Position();
    // The same wall that pulled in an attached camera, so an arm that was still working would show
    // itself.
    Wall({0.0f, 0.0f, -4.0f});
    world.Step(3);
    EXPECT_EQ(camera.transform().Position(), released);
}

} // namespace
} // namespace game_tests
