#pragma once

#include "game/model/GameModel.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace game_model_tests {

// A headless world with the game model bound to it, so every test starts from the
// process-start state.
class ModelTest : public ::testing::Test {
protected:
    explicit ModelTest(testing_support::TestWorldOptions options = {})
        : world(std::move(options)) {}

    testing_support::TestWorld world;
    game::GameModelBinding binding{world.engine()};
};

// A scratch folder, as a base listed before ModelTest so it exists before the world is built
// on it.
struct ScratchFolder {
    testing_support::TempDir scratch;
};

} // namespace game_model_tests
