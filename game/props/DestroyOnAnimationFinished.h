#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
} // namespace engine

namespace game {

// Sits on the animated child of an effect; the clip's last event removes the whole effect.
class DestroyOnAnimationFinished final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Called by the clip event at the end of the animation.
    void OnFinished();
};

} // namespace game
