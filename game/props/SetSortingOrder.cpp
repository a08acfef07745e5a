/*
 * Applies a sorting order from content, once at start, to the renderer on the same object.
 */
#include "game/props/SetSortingOrder.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace game {

void SetSortingOrder::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<SetSortingOrder>("SetSortingOrder")
        .Field("_setSortingOrderLayer", &SetSortingOrder::_setSortingOrderLayer);
}

void SetSortingOrder::Start() {
    // Without a renderer nothing happens, and a later change of the field is not picked up.
    if (auto* renderer = GetComponent<engine::Renderer>()) {
        renderer->SetSortingOrder(_setSortingOrderLayer);
    }
}

} // namespace game
