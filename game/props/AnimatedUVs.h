#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <string>

namespace engine {
class ComponentRegistry;
} // namespace engine

namespace game {

// Scrolls a texture of a material steadily (water, a conveyor belt, a flickering screen). The
// material is shared, so every surface that uses it scrolls along.
class AnimatedUVs final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // After everything else has moved this frame.
    void LateUpdate() override;

private:
    engine::Vec2 uvAnimationRate{1.0f, 0.0f};
    std::string textureName{engine::Material::kMainTextureName};
    engine::MaterialRef _material;
    engine::Vec2 offset_{0.0f};
    bool reported_ = false;
};

} // namespace game
