#pragma once

#include <cstdint>
#include <limits>

namespace engine {

// Physics layers are the game objects' layers 0 to 31; a mask is a set of them, one bit each.
using LayerMask = std::uint32_t;

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kAllLayers = std::numeric_limits<LayerMask>::max();

constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : LayerMask{0};
}

// What a ray sees unless told otherwise: every layer but the one set aside for that purpose.
inline constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~LayerBit(kIgnoreRaycastLayer);

constexpr bool InMask(LayerMask mask, int layer) {
    return (mask & LayerBit(layer)) != 0;
}

} // namespace engine
