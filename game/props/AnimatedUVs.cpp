/*
 * Adds to a texture offset every frame and writes it to the material, reporting a missing texture
 * once.
 */
#include "game/props/AnimatedUVs.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace game {

void AnimatedUVs::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<AnimatedUVs>("AnimatedUVs")
        .Field("uvAnimationRate", &AnimatedUVs::uvAnimationRate)
        .Field("textureName", &AnimatedUVs::textureName)
        .Field("_material", &AnimatedUVs::_material);
}

void AnimatedUVs::LateUpdate() {
    offset_ += uvAnimationRate * engine().time().DeltaTime();
    // The reported_ test stands last so that the offset is still written on every frame after a
    // report; placed first, it would stop the writes.
    if (_material && !_material->SetTextureOffset(textureName, offset_) && !reported_) {
        reported_ = true;
        engine().ReportContentError("AnimatedUVs on \"" + gameObject().Name() +
                                    "\": its material has no texture \"" + textureName + "\"");
    }
}

} // namespace game
