#pragma once

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class ComponentRegistry;
class GameObject;
class UiImage;

enum class BarDirection { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

template <>
struct EnumNames<BarDirection> {
    static constexpr std::array<std::string_view, 4> kNames{"LeftToRight", "RightToLeft",
                                                            "TopToBottom", "BottomToTop"};
};

// A bar filled to a value from 0 to 1. The fill is a child object with a UiRect (usually with
// an image); the bar stretches its anchors over the filled part of the bar, so the fill keeps
// any insets its `size` gives. The fill can be hidden on its own, e.g. for an empty bar.
class UiBar final : public Component {
public:
    static void RegisterType(ComponentRegistry& registry);

    float Value() const { return value_; }
    // Clamped to 0..1.
    void SetValue(float value);
    BarDirection Direction() const { return direction_; }
    void SetDirection(BarDirection direction);

    GameObject* Fill() const { return fill_.Get(); }
    void SetFill(GameObject* fill);
    bool FillVisible() const;
    void SetFillVisible(bool visible);
    // The fill's image, for recolouring it; null without one.
    UiImage* FillImage() const;

    void Awake() override { ApplyToFill(); }

private:
    void ApplyToFill();

    float value_ = 1.0f;
    BarDirection direction_ = BarDirection::LeftToRight;
    Handle<GameObject> fill_;
};

} // namespace engine
