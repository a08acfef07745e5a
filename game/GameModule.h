#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Engine;
}

namespace game {

// Registers every game component type and binds the game model to the engine for as long as
// the engine lives. Install after the engine modules.
void InstallGame(engine::Engine& engine);

// Deployment settings of this build (assets/deployment.json): the store flavour, and later the
// ad accounts, privacy pages and review texts. Throws engine::ContentError naming what is wrong.
void ApplyDeployment(const nlohmann::json& deployment);

} // namespace game
