/*
 * Registers a costume's material and extra renderers as content fields; it is plain data that
 * FairyCostumes reads when applying a costume.
 */
#include "game/props/FairyCostumeSettings.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/render/Renderer.h"

namespace game {

void FairyCostumeSettings::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<FairyCostumeSettings>("FairyCostumeSettings")
        .Field("CostumeMaterial", &FairyCostumeSettings::CostumeMaterial)
        .Field("SpecialRenderers", &FairyCostumeSettings::SpecialRenderers);
}

} // namespace game
