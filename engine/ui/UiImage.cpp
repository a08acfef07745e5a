/*
 * Registers the image with content and checks picture paths that come from there; SetPicture takes
 * a path unchecked.
 */
#include "engine/ui/UiImage.h"

#include "engine/content/AssetFiles.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace engine {

void UiImage::RegisterType(ComponentRegistry& registry) {
    registry.Register<UiImage>("UiImage")
        .Field("color", &UiImage::color_)
        .Property("picture", &UiImage::SetPictureFromContent)
        .Field("raycastTarget", &UiImage::raycastTarget_);
}

void UiImage::SetPictureFromContent(std::string path) {
    // An empty path means no picture and skips the lookup. Throwing before the assignment leaves
    // the old picture in place.
    if (!path.empty() && !engine().GetSubsystem<engine::AssetFiles>().Exists(path)) {
        throw ContentError("no picture \"" + path + "\"");
    }
    picture_ = std::move(path);
}

} // namespace engine
