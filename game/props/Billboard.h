#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
} // namespace engine

namespace game {

// Keeps its object facing the main camera, so speech bubbles and signs always read head-on.
class Billboard final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void LateUpdate() override;
};

} // namespace game
