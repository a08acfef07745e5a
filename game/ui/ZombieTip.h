#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
class GameObject;
} // namespace engine

namespace game {

// The hint a special character gets when it touches food or a weapon it cannot use.
class ZombieTip final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // The tip that started last; pickups call ShowTip on it.
    static inline engine::Handle<ZombieTip> Instance;

    void Start() override;
    void ShowTip();

private:
    engine::Handle<engine::GameObject> _visuals;
};

} // namespace game
