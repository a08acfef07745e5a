/*
 * Fades an image by lowering its alpha by the frame time, keeping the running value in the image's
 * own color.
 */
#include "game/flow/UILoading.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiImage.h"

namespace game {

void UILoading::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<UILoading>("UILoading").Field("_image", &UILoading::_image);
}

void UILoading::Start() {
    if (_image) {
        engine::Vec4 color = _image->Color();
        color.w = 1.0f;
        _image->SetColor(color);
    }
}

void UILoading::Update() {
    if (!_image) {
        return;
    }
    const float alpha = _image->Color().w - engine().time().DeltaTime();
    // Writes white instead of the color read, so a tint that Start kept is gone after the first
    // update.
    _image->SetColor(engine::Vec4(1.0f, 1.0f, 1.0f, alpha));
    if (alpha < 0.0f) {
        engine().Destroy(gameObject());
    }
}

} // namespace game
