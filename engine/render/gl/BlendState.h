#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/GlResources.h"

namespace engine::gl {

// Sets blending and depth writes for surfaces of a blend mode.
inline void ApplyBlend(BlendMode blend, bool transparent) {
    if (!transparent) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        return;
    }
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_SRC_ALPHA, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace engine::gl
