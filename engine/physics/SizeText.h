#pragma once

#include "engine/core/Math.h"

#include <limits>
#include <sstream>
#include <string>

namespace engine {

// How content error messages show an authored size.
inline std::string SizeText(Vec3 v) {
    std::ostringstream text;
    text << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    return text.str();
}

inline std::string SizeText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The complaint about a length that must be positive, or empty when it is.
inline std::string NotPositive(const char* name, float value) {
    if (value > 0.0f && value < std::numeric_limits<float>::infinity()) {
        return {};
    }
    return std::string(name) + " must be positive, got " + SizeText(value);
}

} // namespace engine
