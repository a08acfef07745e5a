/*
 * Holds what a frame is drawn from: the active components, the scene's look and the viewport size.
 * Components enter and leave through Track(), which ends in the SetTracked overloads; emitters are
 * stepped after the late update, and loading the active scene replaces the settings.
 */
#include "engine/render/RenderSystem.h"

#include "engine/content/ContentError.h"
#include "engine/content/JsonFile.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"

namespace engine {

namespace {
constexpr std::string_view kSettingsKey = "render";
} // namespace

RenderSystem::RenderSystem(Engine& engine)
    : engine_(engine)
    , materials_(engine)
    , particles_(engine)
    , effectsRandom_(engine.config().seed) {}

void RenderSystem::SetViewportSize(Vec2 pixels) {
    // At least one pixel each way keeps AspectRatio() from dividing by zero: (0, 0) becomes 1 × 1.
    viewport_ = glm::max(pixels, Vec2(1.0f));
}

Camera* RenderSystem::MainCamera() const {
    for (Camera* camera : cameras_.Items()) {
        if (camera->gameObject().CompareTag(Camera::kMainCameraTag)) {
            return camera;
        }
    }
    return cameras_.First();
}

void RenderSystem::AfterLateUpdate() {
    const float dt = engine_.time().DeltaTime();
    // Emitters share one random stream, so they are stepped in the stable order they became
    // active.
    for (ParticleEmitter* emitter : emitters_.Items()) {
        emitter->Simulate(dt, effectsRandom_);
    }
}

void RenderSystem::OnSceneLoaded(Scene& scene) {
    // Levels loaded on top of their host keep the host's look; the game sets presets itself.
    if (&scene != engine_.scenes().ActiveScene()) {
        return;
    }
    // Reset first, so a scene without render settings gets the defaults and not the previous
    // scene's look. If FromJson throws, nothing is assigned and the defaults stay too.
    settings_ = {};
    const auto render = scene.Settings().find(kSettingsKey);
    if (render == scene.Settings().end()) {
        return;
    }
    try {
        settings_ = RenderSettings::FromJson(*render);
    } catch (const ContentError& error) {
        engine_.ReportContentError(JsonAssetPath("Scenes", scene.Name()) + ": " + error.what());
    }
}

void RenderSystem::SetTracked(MeshRenderer& renderer, bool tracked) {
    meshes_.Set(renderer, tracked);
}

void RenderSystem::SetTracked(ParticleEmitter& emitter, bool tracked) {
    emitters_.Set(emitter, tracked);
}

void RenderSystem::SetTracked(Camera& camera, bool tracked) {
    cameras_.Set(camera, tracked);
}

void RenderSystem::SetTracked(Light& light, bool tracked) {
    lights_.Set(light, tracked);
}

} // namespace engine
