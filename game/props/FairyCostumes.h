#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class ComponentRegistry;
class Renderer;
} // namespace engine

namespace game {

class FairyCostumeSettings;

// A preview tool: a column of on-screen buttons, one per costume, that dress a character in it.
// The first costume is worn from the start.
class FairyCostumes final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    static constexpr engine::Vec2 kButtonSize{250.0f, 30.0f};

    void Start() override;
    void OnGui(engine::ImmediateGui& gui) override;

    void ApplyCostume(std::size_t index);

private:
    std::vector<engine::Handle<engine::Renderer>> _renderers;
    std::vector<engine::Handle<engine::Renderer>> _specialRenderers;
    std::vector<engine::Handle<FairyCostumeSettings>> _costumes;
    engine::Vec2 _screenPos{0.0f};
};

} // namespace game
