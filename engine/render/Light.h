#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ComponentRegistry;

// The scene's directional light: it shines along its object's +Z. With several, the first one
// enabled lights the scene.
class Light final : public Component {
public:
    Vec3 Color() const { return color_; }
    void SetColor(Vec3 color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    Vec3 Direction() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Register(ComponentRegistry& registry);

private:
    Vec3 color_{1.0f, 0.96f, 0.88f};
    float intensity_ = 1.0f;
};

} // namespace engine
