/*
 * Implements the shared life of the special-character buttons: hidden at start, shown after a
 * delay, and passing a press on to the side selection's controller. The base class fixes that
 * order, and the subclasses fill in the delay, the controller call and optional extra steps at
 * start and on showing.
 */
#include "game/ui/SpecialModeButton.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiFadeGroup.h"
#include "engine/ui/UiLabel.h"
#include "game/ui/SelectTeamController.h"

namespace game {

// Registers the shared members under the concrete type T. The template's definition can live in
// this source file because its three uses are here as well.
template <class T>
void SpecialModeButton::RegisterFields(engine::ComponentRegistry& registry, std::string name) {
    registry.Register<T>(std::move(name))
        .Field("_canvasGroup", &SpecialModeButton::_canvasGroup)
        .Field("_label", &SpecialModeButton::_label)
        .Method("OnPress", &SpecialModeButton::OnPress)
        .Method("Show", &SpecialModeButton::Show);
}

void SpecialModeButton::Start() {
    engine().time().SetTimeScale(1.0f);
    if (_canvasGroup) {
        // Transparency goes from 0 here to 1 in Show in a single step.
        _canvasGroup->SetAlpha(0.0f);
    }
    OnStart();
    Invoke("Show", ShowDelay());
}

void SpecialModeButton::Show() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1.0f);
    }
    OnShow();
}

void SpecialModeButton::OnPress() {
    // The controller is looked up at the moment of the press, so the start order of the two
    // components does not matter. With no controller the press does nothing.
    if (SelectTeamController* controller = SelectTeamController::Instance.Get()) {
        StartMatch(*controller);
    }
}

void ZombieModeButton::RegisterType(engine::ComponentRegistry& registry) {
    RegisterFields<ZombieModeButton>(registry, "ZombieModeButton");
}

void ZombieModeButton::OnStart() {
    engine().log().Write("ZombieModeButton Start");
}

void ZombieModeButton::OnShow() {
    if (label()) {
        label()->SetText("Play!");
    }
}

void ZombieModeButton::StartMatch(SelectTeamController& controller) {
    controller.OnButtonZombie();
}

void RobotModeButton::RegisterType(engine::ComponentRegistry& registry) {
    RegisterFields<RobotModeButton>(registry, "RobotModeButton");
}

void RobotModeButton::StartMatch(SelectTeamController& controller) {
    controller.OnButtonRobot();
}

void SuperheroModeButton::RegisterType(engine::ComponentRegistry& registry) {
    RegisterFields<SuperheroModeButton>(registry, "SuperheroModeButton");
}

void SuperheroModeButton::StartMatch(SelectTeamController& controller) {
    controller.OnButtonSuperhero();
}

} // namespace game
