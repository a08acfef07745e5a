#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class ComponentRegistry;
class Engine;
} // namespace engine

namespace game {

// Adds the ads, consent and review services to the engine and registers their component types.
void InstallServices(engine::Engine& engine);
void RegisterServicesComponents(engine::ComponentRegistry& registry);

// Takes the services' deployment settings for the build's store (GameModel::IsAmazonStore).
// Throws engine::ContentError naming the first missing or malformed key.
void ApplyServicesDeployment(engine::Engine& engine, const nlohmann::json& deployment);

} // namespace game
