#pragma once

#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/QuadStream.h"

#include <vector>

namespace engine {
class ParticleEmitter;
}

namespace engine::gl {

class TextureCache;

// Draws an emitter's particles as quads facing the camera, rebuilt every frame into one
// streaming buffer. Without a texture of its own a particle is a soft round spot.
class ParticleRenderer {
public:
    explicit ParticleRenderer(TextureCache& textures);

    void Begin(const FrameView& view);
    void Draw(const ParticleEmitter& emitter, const FrameView& view);

private:
    TextureCache& textures_;
    ShaderProgram program_;
    GLint viewProjection_;
    GLint cameraPosition_;
    GLint fog_;
    Texture spot_;
    QuadStream<Vec3> quads_;
};

} // namespace engine::gl
