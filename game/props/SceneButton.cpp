/*
 * Runs a one-way switch: Start shows the red renderer, and the first trigger contact animates the
 * button, notifies the activator, plays the sound, swaps the renderers and retires the component.
 * Each linked object is optional, and a missing one skips just its own step.
 */
#include "game/props/SceneButton.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "game/props/SceneButtonActivator.h"

namespace game {

namespace {
constexpr std::string_view kPressState = "Press";

// An empty handle is accepted, so callers need not check whether the button has that renderer.
void SetShown(const engine::Handle<engine::Renderer>& renderer, bool shown) {
    if (renderer) {
        renderer->SetEnabled(shown);
    }
}
} // namespace

void SceneButton::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<SceneButton>("SceneButton")
        .Field("_button", &SceneButton::_button)
        .Field("_activator", &SceneButton::_activator)
        .Field("_audio", &SceneButton::_audio)
        .Field("_rendererRed", &SceneButton::_rendererRed)
        .Field("_rendererGreen", &SceneButton::_rendererGreen);
}

void SceneButton::Start() {
    SetShown(_rendererRed, true);
    SetShown(_rendererGreen, false);
}

void SceneButton::OnTriggerEnter(engine::Collider&) {
    // The component goes only at the end of the frame; a second body stepping on in the same
    // physics pass must not press it again.
    if (pressed_) {
        return;
    }
    // Set before any effect runs, so the guard above already holds while the activator reacts.
    pressed_ = true;
    if (_button) {
        _button->Play(kPressState);
    }
    if (SceneButtonActivator* activator = _activator.Get()) {
        activator->OnPress();
    }
    if (_audio) {
        _audio->Play();
    }
    SetShown(_rendererRed, false);
    SetShown(_rendererGreen, true);
    // Passes the component rather than its game object, so the button itself stays in the level
    // showing green.
    engine().Destroy(*this);
}

} // namespace game
