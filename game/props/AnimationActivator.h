#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string_view>

namespace engine {
class Animator;
class ComponentRegistry;
} // namespace engine

namespace game {

// Lets a control toggle the animation of its object (a lever, a panel that slides in and out).
class AnimationActivator final : public engine::Component {
public:
    static constexpr std::string_view kTrigger = "ClickTrigger";

    static void RegisterType(engine::ComponentRegistry& registry);

    void Awake() override;
    // Bound to a control.
    void PlayToggleAnimation();

private:
    engine::Handle<engine::Animator> animator_;
};

} // namespace game
