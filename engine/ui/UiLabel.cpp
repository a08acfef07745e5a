/*
 * Exposes a label's text, font size, colour, alignment and raycast target to content as plain
 * fields, without going through the setters.
 */
#include "engine/ui/UiLabel.h"

#include "engine/content/ComponentRegistry.h"

namespace engine {

void UiLabel::RegisterType(ComponentRegistry& registry) {
    registry.Register<UiLabel>("UiLabel")
        .Field("text", &UiLabel::text_)
        .Field("fontSize", &UiLabel::fontSize_)
        .Field("color", &UiLabel::color_)
        .Field("alignment", &UiLabel::alignment_)
        .Field("raycastTarget", &UiLabel::raycastTarget_);
}

} // namespace engine
