#pragma once

#include "engine/core/GameObject.h"
#include "support/GameWorld.h"

#include <string>

namespace arena_tests {

class ProbeEnemy;

// A game world with an empty scene, into which a test builds its arena from content text and
// places probe enemies that record what is done to them.
class ArenaTest : public game_tests::GameTest {
protected:
    explicit ArenaTest(std::string sceneName = "Test");

    // A standing enemy of `team` at `position`, not yet in the registry.
    ProbeEnemy& AddProbe(int team, engine::Vec3 position);
    // The same, listed in the registry like a living enemy.
    ProbeEnemy& AddRegisteredEnemy(int team, engine::Vec3 position);
};

} // namespace arena_tests
