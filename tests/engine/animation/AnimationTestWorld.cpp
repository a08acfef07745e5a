/*
 * Builds the shared animation fixture: a world with animation installed, a "Body" whose child
 * "Arm" the clips move, and clip JSON assembled from a length and a wrap mode.
 */
#include "AnimationTestWorld.h"

#include "engine/animation/AnimationModule.h"
#include "engine/content/ComponentRegistry.h"

namespace animation_testing {

AnimationTest::AnimationTest() {
    testing_support::TestWorldOptions options;
    options.assetsDir = assets.Path();
    options.install = [](engine::Engine& engine) {
        engine::InstallAnimation(engine);
        // Content and clip events look up the component and its methods by these strings, so they
        // must match the names used in the tests' JSON.
        engine.GetSubsystem<engine::ComponentRegistry>()
            .Register<EventReceiver>("EventReceiver")
            .Method("OnFinished", &EventReceiver::OnFinished)
            .Method("Footstep", &EventReceiver::Footstep);
    };
    world = std::make_unique<testing_support::TestWorld>(options);
    body = &world->Create("Body");
    world->Create("Arm").transform().SetParent(&body->transform(), false);
    receiver = &body->AddComponent<EventReceiver>();
}

std::string AnimationTest::SlideClip(float length, const char* wrap) {
    const std::string seconds = std::to_string(length);
    // With length 1 the keys run from (0, x 0) to (1, x 10), so x is ten times the clip's time.
    return R"({"wrap": ")" + std::string(wrap) + R"(", "curves": [{"path": "Arm",
        "position": [[0, [0, 0, 0]], [)" +
           seconds + R"(, [10, 0, 0]]]}],
        "events": [{"time": )" +
           seconds + R"(, "method": "OnFinished"}]})";
}

} // namespace animation_testing
