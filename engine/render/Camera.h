#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Frustum.h"

namespace engine {

class ComponentRegistry;

// A view into the scene from its object's transform, looking along the object's +Z with +Y up
// and +X to the right on screen. The main camera (the one tagged "MainCamera", else the first
// active one) draws the frame and decides what IsVisible() means.
class Camera final : public Component {
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    // Vertical field of view in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClip() const { return nearClip_; }
    void SetNearClip(float distance) { nearClip_ = distance; }
    float FarClip() const { return farClip_; }
    void SetFarClip(float distance) { farClip_ = distance; }
    Vec3 BackgroundColor() const { return background_; }
    void SetBackgroundColor(Vec3 color) { background_ = color; }

    // World to GL eye space: the inverse of the camera's position and rotation, then Z flipped,
    // since GL looks down -Z.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    Frustum ViewFrustum(float aspect) const {
        return Frustum(ProjectionMatrix(aspect) * ViewMatrix());
    }

    void OnEnable() override;
    void OnDisable() override;

    static void Register(ComponentRegistry& registry);

private:
    float fieldOfView_ = 60.0f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.0f;
    Vec3 background_{0.19f, 0.30f, 0.47f};
};

} // namespace engine
