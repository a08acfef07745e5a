#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class ComponentRegistry;
class Renderer;
} // namespace engine

namespace game {

class SceneButtonActivator;

// A floor button of a level: the first thing that walks onto it presses it for good. It turns
// from red to green, plays its sound and sets off its activator (a gate, usually).
class SceneButton final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Handle<engine::Animator> _button;
    engine::Handle<SceneButtonActivator> _activator;
    engine::Handle<engine::AudioSource> _audio;
    engine::Handle<engine::Renderer> _rendererRed;
    engine::Handle<engine::Renderer> _rendererGreen;
    bool pressed_ = false;
};

} // namespace game
