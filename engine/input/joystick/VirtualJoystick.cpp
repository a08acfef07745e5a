/*
 * Turns a pointer position in pixels into a knob offset and two input axes. Pointer down and drag
 * go through Follow, which limits the reach to a unit circle, moves the knob and publishes the
 * axes; release and disabling go through Recentre, which does the same with zeros. Awake has to
 * come first, since it builds the source name under which the axes are published.
 */
#include "engine/input/joystick/VirtualJoystick.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <sstream>

namespace engine {

void VirtualJoystick::RegisterType(ComponentRegistry& registry) {
    registry.Register<VirtualJoystick>("VirtualJoystick")
        .Field("knob", &VirtualJoystick::knob_)
        .Field("radius", &VirtualJoystick::radius_)
        .Field("deadZone", &VirtualJoystick::deadZone_)
        .Field("moveSpeed", &VirtualJoystick::moveSpeed_)
        .Field("turnSpeed", &VirtualJoystick::turnSpeed_)
        .Field("interactable", &VirtualJoystick::interactable_);
}

void VirtualJoystick::Awake() {
    std::ostringstream name;
    name << "joystick@" << static_cast<const void*>(this);
    source_ = name.str();
    SetKnob(knob_.Get());
}

void VirtualJoystick::SetKnob(GameObject* knob) {
    knob_ = knob;
    const UiRect* rect = knob != nullptr ? knob->GetComponent<UiRect>() : nullptr;
    // The offset at this moment becomes the rest position, so a knob assigned while pushed aside
    // would return to that spot.
    knobHome_ = rect != nullptr ? rect->Offset() : Vec2(0.0f);
}

void VirtualJoystick::Follow(Vec2 pointerPixels) {
    const UiLayout layout = LayoutOf(gameObject(), UiScreenSize(engine()));
    const Vec2 centre = layout.rect.Min() + layout.rect.Size() * 0.5f;
    // Dividing by the scale gives canvas units: a 300 x 200 pixel rectangle at scale 2 yields 0.5
    // * min(150, 100) = 50 units, which the next step turns back into 100 pixels.
    const float radiusUnits = radius_ > 0.0f ? radius_
                                             : 0.5f * std::min(layout.rect.width / layout.scale.x,
                                                               layout.rect.height / layout.scale.y);
    const float radiusPixels = radiusUnits * std::min(layout.scale.x, layout.scale.y);
    if (radiusPixels <= 0.0f) {
        return;
    }
    Vec2 reach = (pointerPixels - centre) / radiusPixels;
    if (const float length = glm::length(reach); length > 1.0f) {
        reach /= length;
    }
    PlaceKnob(reach, radiusUnits);
    const bool dead = glm::length(reach) < deadZone_;
    // The knob has already moved, so it follows the finger even inside the dead zone. Values past
    // the zone are not rescaled: with 0.1 the axes jump from 0 to about 0.1.
    Publish(dead ? Vec2(0.0f) : Vec2(reach.x, -reach.y));
}

void VirtualJoystick::Recentre() {
    PlaceKnob(Vec2(0.0f), 0.0f);
    Publish(Vec2(0.0f));
}

void VirtualJoystick::Publish(Vec2 axes) {
    axes_ = axes;
    Input& input = engine().GetSubsystem<Input>();
    input.SetAxisSource("Horizontal", source_, axes.x);
    input.SetAxisSource("Vertical", source_, axes.y);
}

void VirtualJoystick::PlaceKnob(Vec2 reach, float radiusUnits) {
    if (UiRect* rect = knob_ ? knob_->GetComponent<UiRect>() : nullptr) {
        rect->SetOffset(knobHome_ + reach * radiusUnits);
    }
}

} // namespace engine
