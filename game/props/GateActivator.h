#pragma once

#include "engine/core/Handle.h"
#include "game/props/SceneButtonActivator.h"

namespace engine {
class Animator;
class ComponentRegistry;
} // namespace engine

namespace game {

// Opens a gate when its floor button is pressed.
class GateActivator final : public SceneButtonActivator {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void OnPress() override;

private:
    engine::Handle<engine::Animator> _animator;
};

} // namespace game
