#pragma once

#include "engine/content/ComponentRegistry.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace animation_testing {

// Counts the clip events that reach it.
class EventReceiver : public engine::Component {
public:
    void OnFinished() { ++finished; }
    void Footstep(int foot) {
        lastFoot = foot;
        ++steps;
    }
    int finished = 0;
    int steps = 0;
    int lastFoot = -1;
};

// A headless world with animation installed, content of its own, and a "Body" with an "Arm"
// child to animate.
class AnimationTest : public ::testing::Test {
protected:
    AnimationTest();

    engine::Engine& engine() { return world->engine(); }
    engine::Transform& Arm() { return *body->transform().Find("Arm"); }
    float ArmX() { return Arm().LocalPosition().x; }

    // A clip of `length` seconds moving "Arm" along x from 0 to 10, with an "OnFinished"
    // event at its end.
    static std::string SlideClip(float length, const char* wrap);

    testing_support::TempDir assets;
    std::unique_ptr<testing_support::TestWorld> world;
    engine::GameObject* body = nullptr;
    EventReceiver* receiver = nullptr;
};

} // namespace animation_testing
