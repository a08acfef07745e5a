#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
class UiLabel;
} // namespace engine

namespace game {

// One kill count on the HUD, written "x" and the count, smaller once it needs four digits.
class KillsStatsLabel final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void SetNumber(int number);

private:
    engine::Handle<engine::UiLabel> _text;
};

} // namespace game
