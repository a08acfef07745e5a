#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// One level of an RGBA8 image's mipmap chain.
struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The levels below a `width` x `height` RGBA8 image, down to one pixel: each half the size of
// the one above (at least one pixel across), each pixel the mean of the two by two it covers.
// Built on the CPU because software GL builds mipmaps through a blit shader it first compiles,
// a fifth of a second before the first frame.
std::vector<MipLevel> MipChain(int width, int height, std::span<const std::uint8_t> rgba);

} // namespace engine
