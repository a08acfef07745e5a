/*
 * Gives physics tests an engine with physics installed, helpers that place a box or a ball in one
 * call, and a component that records trigger calls. A test builds its scene with the helpers,
 * steps the world where needed and then queries physics() or reads the record.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace physics_test {

using engine::Vec3;

inline testing_support::TestWorldOptions WithPhysics(std::filesystem::path assets = {}) {
    testing_support::TestWorldOptions options;
    options.assetsDir = std::move(assets);
    options.install = engine::InstallPhysics;
    return options;
}

// A headless engine with physics and helpers that build small scenes of primitives.
class PhysicsTest : public ::testing::Test {
protected:
    // Each test gets a fixture of its own, and with it a new world, so nothing is left over from
    // the test before.
    testing_support::TestWorld world{WithPhysics()};

    engine::Physics& physics() { return world.engine().GetSubsystem<engine::Physics>(); }

    // The position is the box's centre: a floor 1 thick with its top at y = 0 goes at y = -0.5.
    engine::GameObject& Box(std::string name, Vec3 position, Vec3 size = Vec3(1.0f),
                            bool trigger = false) {
        engine::GameObject& object = world.Create(std::move(name), position);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return object;
    }

    engine::GameObject& Ball(std::string name, Vec3 position, float radius = 0.5f,
                             bool trigger = false) {
        engine::GameObject& object = world.Create(std::move(name), position);
        auto& sphere = object.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetTrigger(trigger);
        return object;
    }
};

// Writes down every contact call its object receives, as "enter Other", "stay Other"...
class ContactLog final : public engine::Component {
public:
    // All three kinds go into one list, so the order between them is kept too.
    void OnTriggerEnter(engine::Collider& other) override { Add("enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Add("stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Add("exit", other); }

    int Count(std::string_view kind) const {
        int count = 0;
        for (const std::string& event : events) {
            // The added space makes the whole word match: "enter" counts "enter Crate", but "ent"
            // counts nothing.
            count += event.starts_with(std::string(kind) + " ") ? 1 : 0;
        }
        return count;
    }

    // Oldest first.
    std::vector<std::string> events;

private:
    void Add(const char* kind, engine::Collider& other) {
        // Keeps the name as text rather than the collider, so an entry can still be read after the
        // other object is gone.
        events.push_back(std::string(kind) + " " + other.gameObject().Name());
    }
};

} // namespace physics_test
