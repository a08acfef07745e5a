#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's one shared source of uniform random numbers. Seed it for repeatable runs.
class Random {
public:
    explicit Random(std::uint32_t seed = 1)
        : generator_(seed) {}

    void Seed(std::uint32_t seed) { generator_.seed(seed); }

    // A value from 0 to 1, both ends included.
    float Value();
    // An integer from `min` to `max`, both ends included.
    int Range(int min, int max);
    // A value from `min` to `max`, both ends included.
    float Range(float min, float max);

private:
    std::mt19937 generator_;
};

} // namespace engine
