/*
 * Registers the texture list as a field, so that scene content can fill it.
 */
#include "game/flow/PreloadStuff.h"

#include "engine/content/ComponentRegistry.h"

namespace game {

void PreloadStuff::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<PreloadStuff>("PreloadStuff").Field("_textures", &PreloadStuff::_textures);
}

} // namespace game
