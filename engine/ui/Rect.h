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

// The part two rectangles share; zero-sized where they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    const Vec2 max = glm::max(min, glm::min(a.Max(), b.Max()));
    return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

} // namespace engine
