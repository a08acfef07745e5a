/*
 * Looks up the LevelSettings of the loaded scenes, turns its lighting preset into a row of camera
 * and fog values, and writes those to the camera and the render system. Init drives the whole
 * path, and SetLighting can also be called directly with a preset. Init has to run once the
 * level's scene is loaded, because a search that finds no settings falls back to the Default
 * preset.
 */
#include "game/flow/ApplyLevelSettings.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/flow/LevelSettings.h"

#include <string>

namespace game {

namespace {

struct PresetLook {
    float farClip;
    bool fog;
    float fogStart;
    float fogEnd;
};

// With fog false the two distances are never copied, so their zeros have no effect.
constexpr PresetLook kDefaultLook{1000.0f, false, 0.0f, 0.0f};
// The far clip of 200 lies beyond the fog's end at 170, so geometry is fully fogged before it is
// cut off. Linear fog is half strength midway, here at 122.5.
constexpr PresetLook kFogFarLook{200.0f, true, 75.0f, 170.0f};
constexpr PresetLook kFogMediumLook{200.0f, true, 45.0f, 100.0f};

const PresetLook* LookOf(LightingPreset preset) {
    switch (preset) {
    case LightingPreset::Default:
        return &kDefaultLook;
    case LightingPreset::FogFar:
        return &kFogFarLook;
    case LightingPreset::FogMedium:
        return &kFogMediumLook;
    }
    // Reached only by a value outside the enumerators above, such as a bad number from content;
    // SetLighting then changes nothing.
    return nullptr;
}

// The value's name, or its number for a value outside the preset list.
std::string PresetText(LightingPreset preset) {
    const std::string_view name = engine::EnumName(preset);
    return name.empty() ? std::to_string(static_cast<int>(preset)) : std::string(name);
}

} // namespace

void ApplyLevelSettings::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<ApplyLevelSettings>("ApplyLevelSettings")
        .Field("_camera", &ApplyLevelSettings::_camera)
        .Method("Init", &ApplyLevelSettings::Init);
}

void ApplyLevelSettings::Init() {
    const LevelSettings* settings = FindLevelSettings();
    engine().log().Write("settings = " + (settings != nullptr ? settings->ToString() : ""));
    SetLighting(settings != nullptr ? settings->LightingStyle : LightingPreset::Default);
}

// Scenes and objects are searched in their stored order and the first component found wins, so a
// second LevelSettings is ignored.
LevelSettings* ApplyLevelSettings::FindLevelSettings() const {
    for (engine::Scene* scene : engine().scenes().LoadedScenes()) {
        for (const auto& object : scene->Objects()) {
            if (auto* settings = object->GetComponent<LevelSettings>()) {
                return settings;
            }
        }
    }
    return nullptr;
}

void ApplyLevelSettings::SetLighting(LightingPreset preset) {
    engine().log().Write("SetLighting = " + PresetText(preset));
    const PresetLook* look = LookOf(preset);
    if (look == nullptr) {
        return;
    }
    if (engine::Camera* camera = TargetCamera()) {
        camera->SetFarClip(look->farClip);
    }
    if (auto* render = engine().FindSubsystem<engine::RenderSystem>()) {
        engine::FogSettings& fog = render->Settings().fog;
        fog.enabled = look->fog;
        // Turning fog off leaves the previous start and end in the render settings; they are
        // rewritten when a fog preset is applied.
        if (look->fog) {
            fog.start = look->fogStart;
            fog.end = look->fogEnd;
        }
    }
}

engine::Camera* ApplyLevelSettings::TargetCamera() const {
    if (_camera) {
        return _camera.Get();
    }
    auto* render = engine().FindSubsystem<engine::RenderSystem>();
    return render != nullptr ? render->MainCamera() : nullptr;
}

} // namespace game
