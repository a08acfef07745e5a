#pragma once

#include "engine/content/EnumNames.h"
#include "engine/core/Random.h"

#include <cstdint>

namespace game {

// A value of the enumeration drawn from a generator seeded with the millisecond tick count.
// Spawners that draw within the same millisecond (all those that start in one frame) therefore
// offer the same kind; the engine's shared random source is left untouched.
template <engine::NamedEnum E>
E DrawEnumByTick(std::uint64_t tickCount) {
    engine::Random generator(static_cast<std::uint32_t>(tickCount));
    return static_cast<E>(generator.Range(0, static_cast<int>(engine::EnumCount<E>()) - 1));
}

} // namespace game
