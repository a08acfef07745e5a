#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
class GameObject;
} // namespace engine

namespace game {

// The special characters' energy-ball button on the HUD. A press throws a ball from the
// character, then the button hides for a random cooldown of up to 2 seconds. Only the special
// characters have it: on the human sides it deactivates itself for the whole scene.
class ButtonShootRobot final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    static constexpr float kMaxCooldown = 2.0f;

    // The button's press: throws a ball when Ready, and is ignored during the cooldown.
    void OnPress();

    bool IsReady() const { return _state == &ButtonShootRobot::ReadyStep; }
    float Countdown() const { return _countdown; }

    void Start() override;
    void Update() override;

private:
    void EnterReady();
    void EnterCooldown();
    void ReadyStep();
    void CooldownStep();

    // The visible, pressable part of the button.
    engine::Handle<engine::GameObject> _visuals;
    void (ButtonShootRobot::*_state)() = &ButtonShootRobot::ReadyStep;
    float _countdown = 0.0f;
};

} // namespace game
