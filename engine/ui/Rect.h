#pragma once

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle in screen pixels: (x, y) is its top-left corner, y grows downwards,
// as touch and pointer positions do.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace engine
