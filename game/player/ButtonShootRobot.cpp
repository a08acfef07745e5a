/*
 * Runs a button with two states, ready and cooling down. Update calls the step that _state points
 * to, and the two Enter methods switch the state together with the visuals. Finger and key presses
 * both go through OnPress, which starts the cooldown that CooldownStep counts down.
 */
#include "game/player/ButtonShootRobot.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/model/Controls.h"
#include "game/model/GameModel.h"
#include "game/player/PlayerMotion.h"
#include "game/player/StickmanControllerZombie.h"

namespace game {

void ButtonShootRobot::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<ButtonShootRobot>("ButtonShootRobot")
        .Field("_visuals", &ButtonShootRobot::_visuals)
        .Method("OnPress", &ButtonShootRobot::OnPress);
}

void ButtonShootRobot::Start() {
    if (GameModel::TeamIndex != 0) {
        // The object goes inactive before EnterReady is reached, so the visuals are not switched
        // on here.
        gameObject().SetActive(false);
        return;
    }
    EnterReady();
}

void ButtonShootRobot::Update() {
    (this->*_state)();
}

void ButtonShootRobot::OnPress() {
    if (!IsReady()) {
        return;
    }
    // A press with no character (not started yet, or dead) still costs the cooldown.
    if (StickmanControllerZombie* character = StickmanControllerZombie::Instance.Get()) {
        character->OnRobotShootStart();
    }
    EnterCooldown();
}

void ButtonShootRobot::EnterReady() {
    _state = &ButtonShootRobot::ReadyStep;
    if (_visuals) {
        _visuals->SetActive(true);
    }
}

void ButtonShootRobot::EnterCooldown() {
    _state = &ButtonShootRobot::CooldownStep;
    if (_visuals) {
        _visuals->SetActive(false);
    }
    // A draw of 0.25 gives a wait of 0.5 seconds.
    _countdown = kMaxCooldown * engine().random().Value();
}

void ButtonShootRobot::ReadyStep() {
    // Keys and gamepads throw with the robot fire control, which reaches only a ready
    // button, like a finger.
    const auto* keys = engine().FindSubsystem<engine::Input>();
    if (keys != nullptr && keys->GetActionDown(controls::kRobotFire)) {
        // OnPress changes _state while this step is still running; the countdown starts with the
        // next Update.
        OnPress();
    }
}

void ButtonShootRobot::CooldownStep() {
    _countdown -= engine().time().DeltaTime();
    if (_countdown < 0.0f) {
        EnterReady();
    }
}

} // namespace game
