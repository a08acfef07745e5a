/*
 * Moves a CharacterController by the "Horizontal" and "Vertical" axes, at the speeds set on a
 * VirtualJoystick. The body is looked up once in Start, while the search for the joystick is
 * repeated in Update until one is found. Without both, Update does nothing.
 */
#include "engine/input/joystick/JoystickBodyBinding.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/joystick/VirtualJoystick.h"
#include "engine/physics/CharacterController.h"

namespace engine {

void JoystickBodyBinding::RegisterType(ComponentRegistry& registry) {
    registry.Register<JoystickBodyBinding>("JoystickBodyBinding");
}

void JoystickBodyBinding::Start() {
    body_ = gameObject().GetComponentInChildren<CharacterController>();
    kit_ = FindKit();
}

void JoystickBodyBinding::Update() {
    if (!kit_) {
        kit_ = FindKit();
    }
    CharacterController* body = body_.Get();
    if (body == nullptr || !kit_ || !body->IsActiveAndEnabled()) {
        return;
    }
    const Input& input = engine().GetSubsystem<Input>();
    const float dt = engine().time().DeltaTime();
    Transform& moved = body->transform();
    // Scaled by the time step: an axis at 0.5, a speed of 90 and a step of 0.02 turn by 0.9
    // degrees.
    const float turn = input.GetAxis("Horizontal") * kit_->TurnSpeed() * dt;
    if (turn != 0.0f) {
        moved.RotateWorld(turn, kUp);
    }
    const float forward = input.GetAxis("Vertical") * kit_->MoveSpeed() * dt;
    if (forward != 0.0f) {
        // Forward is read after the turn, so the step follows the new heading.
        body->Move(moved.Forward() * forward);
    }
}

// The first match in scene and object order wins; objects already destroyed are passed over.
VirtualJoystick* JoystickBodyBinding::FindKit() const {
    for (Scene* scene : engine().scenes().AllScenes()) {
        for (const auto& object : scene->Objects()) {
            if (auto* kit = object->GetComponent<VirtualJoystick>();
                kit && !object->IsDestroyed()) {
                return kit;
            }
        }
    }
    return nullptr;
}

} // namespace engine
