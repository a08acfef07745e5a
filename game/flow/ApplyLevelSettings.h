#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/flow/LightingPreset.h"

namespace engine {
class Camera;
class ComponentRegistry;
} // namespace engine

namespace game {

class LevelSettings;

// Gives the levels host the lighting of the level loaded on top of it: the camera's far clip
// and the scene's linear fog of the level's preset.
class ApplyLevelSettings final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Reads the level's LevelSettings (Default without one) and applies its preset.
    void Init();
    void SetLighting(LightingPreset preset);

private:
    LevelSettings* FindLevelSettings() const;
    // `_camera` when the scene sets one, else the camera that draws the frame (a level's
    // player brings its own).
    engine::Camera* TargetCamera() const;

    engine::Handle<engine::Camera> _camera;
};

} // namespace game
