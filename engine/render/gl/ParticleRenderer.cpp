/*
 * Expands each particle into a camera-facing quad on the CPU and draws one emitter per call. Begin
 * sets the uniforms that hold for the whole frame and must run before the first Draw of that
 * frame. Draw fills the shared quad stream, picks a texture and blend mode, and leaves the stream
 * empty for the next emitter.
 */
#include "engine/render/gl/ParticleRenderer.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/render/gl/BlendState.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureCache.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

namespace {

constexpr int kSpotSize = 32;

// White with alpha falling off smoothly from the centre to the rim.
std::vector<std::uint8_t> SpotPixels() {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(kSpotSize * kSpotSize * 4);
    for (int y = 0; y < kSpotSize; ++y) {
        for (int x = 0; x < kSpotSize; ++x) {
            // Samples at pixel centres, mapped to -1..1. Pixel (15, 15) gives -0.03 on both axes,
            // a falloff of about 0.956 and an alpha of 232; in the corners the length exceeds 1
            // and the clamp keeps alpha at 0.
            const Vec2 offset = (Vec2(x, y) + 0.5f) / static_cast<float>(kSpotSize) * 2.0f - 1.0f;
            const float falloff = std::clamp(1.0f - glm::length(offset), 0.0f, 1.0f);
            pixels.insert(pixels.end(),
                          {255, 255, 255, static_cast<std::uint8_t>(255.0f * falloff * falloff)});
        }
    }
    return pixels;
}

} // namespace

ParticleRenderer::ParticleRenderer(TextureCache& textures)
    : textures_(textures)
    , program_(shaders::kParticleVertex, shaders::kParticleFragment)
    , viewProjection_(program_.Uniform("uViewProjection"))
    , cameraPosition_(program_.Uniform("uCameraPosition"))
    , fog_(program_.Uniform("uFog"))
    , spot_(kSpotSize, kSpotSize, SpotPixels(), false) {}

void ParticleRenderer::Begin(const FrameView& view) {
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(cameraPosition_, 1, glm::value_ptr(view.cameraPosition));
    glUniform3fv(fog_, 1, glm::value_ptr(view.FogUniform()));
}

// Changes the program, texture, blending, culling and vertex array without restoring them, so the
// caller has to set its own state again afterwards.
void ParticleRenderer::Draw(const ParticleEmitter& emitter, const FrameView& view) {
    const Material* material = emitter.GetMaterial().get();
    const Vec4 tint = material != nullptr ? material->color : Vec4(1.0f);
    quads_.Clear();
    for (const Particle& particle : emitter.Particles()) {
        const float half = emitter.SizeAt(particle) * 0.5f;
        const Vec3 right = view.cameraRight * half;
        const Vec3 up = view.cameraUp * half;
        const Vec4 color = emitter.ColorAt(particle) * tint;
        using Vertex = QuadStream<Vec3>::Vertex;
        // The v coordinate is 1 at the bottom corners and 0 at the top, so the first row of an
        // image ends up at the upper edge.
        const Vertex a{particle.position - right - up, {0, 1}, color};
        const Vertex b{particle.position + right - up, {1, 1}, color};
        const Vertex c{particle.position + right + up, {1, 0}, color};
        const Vertex d{particle.position - right + up, {0, 0}, color};
        quads_.AddQuad(a, b, c, d);
    }
    if (quads_.Empty()) {
        return;
    }
    // Surface draws may have switched programs since Begin; the uniforms set there are kept by the
    // program object, so using it again is enough.
    program_.Use();
    if (material != nullptr && material->mainTexture.IsSet()) {
        textures_.Get(material->mainTexture.path, false).Bind();
    } else {
        spot_.Bind();
    }
    ApplyBlend(emitter.Settings().blend, true);
    glDisable(GL_CULL_FACE);
    quads_.Bind();
    quads_.DrawAndClear();
}

} // namespace engine::gl
