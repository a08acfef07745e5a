#include "engine/core/Random.h"

#include <utility>

namespace engine {

namespace {
// Drawing an integer in [0, 2^24] and dividing keeps both ends reachable with float precision.
constexpr std::uint32_t kValueSteps = 1u << 24;
} // namespace

float Random::Value() {
    std::uniform_int_distribution<std::uint32_t> steps(0, kValueSteps);
    return static_cast<float>(steps(generator_)) / static_cast<float>(kValueSteps);
}

int Random::Range(int min, int max) {
    if (min > max) {
        std::swap(min, max);
    }
    return std::uniform_int_distribution<int>(min, max)(generator_);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

} // namespace engine
