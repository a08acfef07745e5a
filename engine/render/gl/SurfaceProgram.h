#pragma once

#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GlResources.h"

namespace engine {
class Light;
class Material;
} // namespace engine

namespace engine::gl {

// The surface shader in one variant: with a main texture, or plain colour only (software GL
// pays for every texture sample, and most body parts have none).
class SurfaceProgram {
public:
    explicit SurfaceProgram(bool textured);

    void Use() const { program_.Use(); }
    // Per frame: camera, light, ambient and fog. Uses the program.
    void SetFrame(const FrameView& view, const Light* light) const;
    // Per material, with the program in use.
    void SetMaterial(const Material& material) const;

private:
    ShaderProgram program_;
    GLint viewProjection_, uvTransform_, cameraPosition_, color_, lit_, lightDirection_,
        lightColor_, ambient_, fog_, fogColor_;
};

} // namespace engine::gl
