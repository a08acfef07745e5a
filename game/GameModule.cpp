#include "game/GameModule.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/core/Engine.h"
#include "game/enemies/EnemyComponents.h"
#include "game/flow/FlowComponents.h"
#include "game/model/ControlBindings.h"
#include "game/model/GameModel.h"
#include "game/model/PlayerSettings.h"
#include "game/player/PlayerComponents.h"
#include "game/props/PropComponents.h"
#include "game/services/ServicesComponents.h"
#include "game/spawning/SpawningComponents.h"
#include "game/stickman/StickmanComponents.h"
#include "game/ui/UiComponents.h"

namespace game {

namespace {

// Keeps the game model bound while the engine lives. Subsystems go after every scene has been
// unloaded, so components tearing down can still reach the model.
class GameModelHost final : public engine::Subsystem {
public:
    explicit GameModelHost(engine::Engine& engine)
        : binding_(engine) {}

private:
    GameModelBinding binding_;
};

} // namespace

void InstallGame(engine::Engine& engine) {
    engine.AddSubsystem<GameModelHost>(engine);
    engine::ComponentRegistry& registry = engine.GetSubsystem<engine::ComponentRegistry>();
    RegisterPropComponents(registry);
    RegisterStickmanComponents(registry);
    InstallServices(engine);
    RegisterUiComponents(registry);
    RegisterEnemyComponents(registry);
    RegisterPlayerComponents(registry);
    RegisterSpawningComponents(registry);
    RegisterFlowComponents(registry);
    // The player's own keys, over the content's, before the first scene reads a control.
    engine.AddSubsystem<ControlBindings>(engine);
    PlayerSettings(engine).ApplyStored();
}

void ApplyDeployment(const nlohmann::json& deployment) {
    if (!deployment.is_object()) {
        throw engine::ContentError("deployment settings are a JSON object, not " +
                                   std::string(deployment.type_name()));
    }
    const auto store = deployment.find("store");
    const nlohmann::json name = store != deployment.end() ? *store : "GooglePlay";
    if (name != "GooglePlay" && name != "Amazon") {
        throw engine::ContentError("deployment store must be \"GooglePlay\" or \"Amazon\", not " +
                                   name.dump());
    }
    GameModel::IsAmazonStore = name == "Amazon";
    ApplyServicesDeployment(GameModel::BoundEngine(), deployment);
}

} // namespace game
