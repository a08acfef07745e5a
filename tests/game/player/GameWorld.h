#pragma once

#include "app/Modules.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game_tests {

// A headless world with every engine module and the game installed, on the game's own assets;
// installing the game binds a fresh game model, so each test starts like a new run.
class GameWorld : public ::testing::Test {
protected:
    static testing_support::TestWorldOptions Options() {
        testing_support::TestWorldOptions options;
        options.install = app::InstallModules;
        return options;
    }

    engine::Engine& engine() { return world.engine(); }

    // A failing test shows what the engine logged.
    void TearDown() override {
        if (HasFailure()) {
            for (const std::string& line : world.log().Lines()) {
                std::cerr << "log: " << line << '\n';
            }
        }
    }

    // Builds the objects of a scene document (docs/content-format.md) into the test scene.
    void Build(std::vector<nlohmann::json> objects) {
        const nlohmann::json document{{"objects", std::move(objects)}};
        engine::SceneLoader::BuildScene(engine(), world.scene(), document, "test");
    }

    engine::GameObject* Find(std::string_view name) { return world.scene().FindObject(name); }

    int CountLogLines(std::string_view line) {
        const auto& lines = world.log().Lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    bool LogMentions(std::string_view text) {
        const auto& lines = world.log().Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    testing_support::TestWorld world{Options()};
};

} // namespace game_tests
