#pragma once

#include "engine/core/Component.h"

#include <array>
#include <string_view>

namespace engine {
class ComponentRegistry;
}

namespace game {

// A development tool: a column of buttons that load the preview scenes by name. Names with "{"
// are headings, drawn green and loading nothing.
class ScenesMenu final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    static constexpr std::array<std::string_view, 2> kScenes{"MainCharacter", "BadGuy"};
    static constexpr float kButtonHeight = 30.1f;
    static constexpr float kMargin = 5.0f;
    static constexpr float kLeft = 750.0f;
    static constexpr float kButtonWidth = 150.0f;

    void OnGui(engine::ImmediateGui& gui) override;
};

} // namespace game
