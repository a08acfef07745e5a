/*
 * Connects the services to the engine in two steps. InstallServices creates the shared
 * GameServices subsystem and registers the component types; ApplyServicesDeployment later hands
 * that subsystem its parsed settings. The second step relies on the first.
 */
#include "game/services/ServicesComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/model/GameModel.h"
#include "game/services/CharacterPreview.h"
#include "game/services/GameServices.h"
#include "game/services/HouseAdCard.h"
#include "game/services/InterstitialIntegration.h"
#include "game/services/PrivacyPolicy.h"
#include "game/services/RatePromptView.h"
#include "game/services/Review.h"
#include "game/services/ScenesMenu.h"
#include "game/services/ScreenShotMaker.h"

namespace game {

void InstallServices(engine::Engine& engine) {
    engine.AddSubsystem<GameServices>(engine);
    RegisterServicesComponents(engine.GetSubsystem<engine::ComponentRegistry>());
}

void RegisterServicesComponents(engine::ComponentRegistry& registry) {
    CharacterPreview::RegisterType(registry);
    HouseAdCard::RegisterType(registry);
    InterstitialIntegration::RegisterType(registry);
    PrivacyPolicy::RegisterType(registry);
    RatePromptView::RegisterType(registry);
    Review::RegisterType(registry);
    ScenesMenu::RegisterType(registry);
    ScreenShotMaker::RegisterType(registry);
}

// GameModel::IsAmazonStore must already hold the build's store, because it selects which settings
// are read. Parsing finishes before SetDeployment is called, so a ContentError leaves the earlier
// settings in place.
void ApplyServicesDeployment(engine::Engine& engine, const nlohmann::json& deployment) {
    GameServices::Of(engine).SetDeployment(
        ReadServicesDeployment(deployment, GameModel::IsAmazonStore));
}

} // namespace game
