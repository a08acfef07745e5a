/*
 * Registers the fade group with content and keeps its opacity within 0..1, for loaded values as
 * well, since alpha goes through the setter.
 */
#include "engine/ui/UiFadeGroup.h"

#include "engine/content/ComponentRegistry.h"

#include <algorithm>

namespace engine {

void UiFadeGroup::RegisterType(ComponentRegistry& registry) {
    registry.Register<UiFadeGroup>("UiFadeGroup")
        .Property("alpha", &UiFadeGroup::SetAlpha)
        .Field("interactable", &UiFadeGroup::interactable_)
        .Field("blocksRaycasts", &UiFadeGroup::blocksRaycasts_);
}

void UiFadeGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

} // namespace engine
