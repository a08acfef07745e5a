#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class CharacterController;
class ComponentRegistry;
class VirtualJoystick;

// Put on a body with a character controller (on its object or a child), it hands the body to
// the joystick kit at start: from then on, every frame, "Vertical" moves the body along its
// forward direction and "Horizontal" turns it about the vertical axis, at the speeds the
// scene's VirtualJoystick sets. The axes are the combined ones, so the keyboard and a gamepad
// steer the body as well. Without a joystick in the scene yet it keeps looking for one.
class JoystickBodyBinding final : public Component {
public:
    static void RegisterType(ComponentRegistry& registry);

    VirtualJoystick* Kit() const { return kit_.Get(); }

    void Start() override;
    void Update() override;

private:
    // The first joystick of the loaded scenes, shown or hidden.
    VirtualJoystick* FindKit() const;

    Handle<CharacterController> body_;
    Handle<VirtualJoystick> kit_;
};

} // namespace engine
