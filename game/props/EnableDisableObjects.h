#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class ComponentRegistry;
}

namespace game {

// A preview tool: one on-screen button per object that shows the object's state and switches
// it on or off.
class EnableDisableObjects final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    static constexpr engine::Vec2 kButtonSize{190.0f, 20.0f};

    void OnGui(engine::ImmediateGui& gui) override;

private:
    std::vector<engine::Handle<engine::GameObject>> _gameObjects;
    engine::Vec2 _screenPos{0.0f};
};

} // namespace game
