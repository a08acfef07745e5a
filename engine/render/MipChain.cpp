/*
 * Builds the smaller levels of an image by halving again and again, each from the level before it
 * and the first from the source pixels. An 8 by 2 image gives 4 by 1, 2 by 1 and 1 by 1; a single
 * pixel gives an empty chain.
 */
#include "engine/render/MipChain.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {
MipLevel Halve(int width, int height, std::span<const std::uint8_t> rgba) {
    MipLevel half{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    const auto at = [&](int x, int y, int channel) {
        // A side of one pixel has no second column or row, so the same one is read twice.
        const int clampedX = std::min(x, width - 1);
        const int clampedY = std::min(y, height - 1);
        return static_cast<int>(
            rgba[(static_cast<std::size_t>(clampedY) * width + clampedX) * 4 + channel]);
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                half.rgba[(static_cast<std::size_t>(y) * half.width + x) * 4 + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}
} // namespace

std::vector<MipLevel> MipChain(int width, int height, std::span<const std::uint8_t> rgba) {
    std::vector<MipLevel> chain;
    while (width > 1 || height > 1) {
        // The new level is complete before push_back can move the vector's storage, so reading
        // from the last element is fine here.
        chain.push_back(chain.empty() ? Halve(width, height, rgba)
                                      : Halve(width, height, chain.back().rgba));
        width = chain.back().width;
        height = chain.back().height;
    }
    return chain;
}

} // namespace engine
