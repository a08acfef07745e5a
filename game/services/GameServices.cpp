/*
 * Wires the four ad clients to one shared house network and advances that network once per frame.
 */
#include "game/services/GameServices.h"

#include "engine/core/Engine.h"

namespace game {

GameServices::GameServices(engine::Engine& engine)
    : engine_(engine)
    , houseAds_(engine)
    , engineAds_(houseAds_)
    , analytics_(houseAds_, engine.log())
    , appLovin_(houseAds_)
    , chartboost_(houseAds_)
    , ratePrompt_(engine) {}

GameServices& GameServices::Of(engine::Engine& engine) {
    return engine.GetSubsystem<GameServices>();
}

void GameServices::AfterLateUpdate() {
    // An open advert sets the time scale to zero, so scaled time would never reach its automatic
    // close.
    houseAds_.Tick(engine_.time().UnscaledDeltaTime());
}

} // namespace game
