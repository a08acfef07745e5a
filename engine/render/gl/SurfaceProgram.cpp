/*
 * Feeds the surface shader its uniforms, whose locations are looked up once at construction.
 * SetFrame must run on each variant every frame, since uniforms belong to a single program.
 * SetMaterial then runs before each draw and relies on the caller having put this program in use.
 */
#include "engine/render/gl/SurfaceProgram.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/gl/Shaders.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

SurfaceProgram::SurfaceProgram(bool textured)
    : program_(shaders::kSurfaceVertex, shaders::kSurfaceFragment,
               textured ? "#define TEXTURED\n" : "")
    , viewProjection_(program_.Uniform("uViewProjection"))
    , uvTransform_(program_.Uniform("uUvTransform"))
    , cameraPosition_(program_.Uniform("uCameraPosition"))
    , color_(program_.Uniform("uColor"))
    , lit_(program_.Uniform("uLit"))
    , lightDirection_(program_.Uniform("uLightDirection"))
    , lightColor_(program_.Uniform("uLightColor"))
    , ambient_(program_.Uniform("uAmbient"))
    , fog_(program_.Uniform("uFog"))
    , fogColor_(program_.Uniform("uFogColor")) {}

void SurfaceProgram::SetFrame(const FrameView& view, const Light* light) const {
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(cameraPosition_, 1, glm::value_ptr(view.cameraPosition));
    // Without a light the black colour cancels the diffuse term, which leaves ambient alone; the
    // direction then has no effect.
    const Vec3 direction = light != nullptr ? light->Direction() : -kUp;
    const Vec3 color = light != nullptr ? light->Color() * light->Intensity() : Vec3(0.0f);
    glUniform3fv(lightDirection_, 1, glm::value_ptr(direction));
    glUniform3fv(lightColor_, 1, glm::value_ptr(color));
    glUniform3fv(ambient_, 1, glm::value_ptr(view.settings.ambient));
    glUniform3fv(fog_, 1, glm::value_ptr(view.FogUniform()));
    glUniform3fv(fogColor_, 1, glm::value_ptr(view.settings.fog.color));
}

void SurfaceProgram::SetMaterial(const Material& material) const {
    glUniform4fv(color_, 1, glm::value_ptr(material.color));
    glUniform1f(lit_, material.lit ? 1.0f : 0.0f);
    // The shader computes uv * xy + zw: with scale (2, 2) and offset (0.5, 0), uv (1, 1) becomes
    // (2.5, 2).
    const Vec4 uvTransform{material.mainTextureScale, material.mainTextureOffset};
    glUniform4fv(uvTransform_, 1, glm::value_ptr(uvTransform));
}

} // namespace engine::gl
