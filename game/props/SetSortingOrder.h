#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
} // namespace engine

namespace game {

// Puts its object's see-through renderer in front of or behind others of its kind (a glow
// over a decal).
class SetSortingOrder final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Start() override;

private:
    int _setSortingOrderLayer = 0;
};

} // namespace game
