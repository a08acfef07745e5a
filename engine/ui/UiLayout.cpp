/*
 * Finds an object's place on screen by recursing up to its root canvas and applying each UiRect on
 * the way back down. Nothing is cached, so each call walks the parents again.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"

namespace engine {

Vec2 UiScreenSize(const Engine& engine) {
    return engine.GetSubsystem<Input>().ScreenSize();
}

bool IsRootCanvas(const GameObject& object) {
    if (object.GetComponent<UiCanvas>() == nullptr) {
        return false;
    }
    // A canvas below another one is no root and is placed like an ordinary object.
    const Transform* parent = object.transform().Parent();
    return parent == nullptr || parent->gameObject().GetComponentInParent<UiCanvas>() == nullptr;
}

UiLayout LayoutOf(const GameObject& object, Vec2 screenPixels) {
    if (IsRootCanvas(object)) {
        return object.GetComponent<UiCanvas>()->RootLayout(screenPixels);
    }
    const Transform* parent = object.transform().Parent();
    const UiLayout parentLayout = parent != nullptr
                                      ? LayoutOf(parent->gameObject(), screenPixels)
                                      : UiLayout{Rect{0.0f, 0.0f, screenPixels.x, screenPixels.y}};
    // An object without a UiRect passes its parent's layout on unchanged.
    const UiRect* rect = object.GetComponent<UiRect>();
    return rect != nullptr ? rect->Place(parentLayout) : parentLayout;
}

} // namespace engine
