/*
 * Loads images on first use and keeps them as textures, with plain white standing in for those
 * that fail to load.
 */
#include "engine/render/gl/TextureCache.h"

#include "engine/content/AssetFiles.h"
#include "engine/core/Engine.h"

#include <array>
#include <stb_image.h>

namespace engine::gl {

namespace {
constexpr std::array<std::uint8_t, 4> kWhite{255, 255, 255, 255};

struct StbImageDeleter {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};
} // namespace

TextureCache::TextureCache(Engine& engine)
    : engine_(engine)
    , white_(std::make_unique<Texture>(1, 1, kWhite, true)) {}

const Texture& TextureCache::Get(std::string_view path, bool tiled) {
    // The tiling choice is part of the key because it is fixed when a texture is created, so one
    // image used both ways is loaded twice.
    auto key = std::make_pair(std::string(path), tiled);
    auto found = textures_.find(key);
    if (found == textures_.end()) {
        // A failed load is stored as null, so its error is reported once and later calls go
        // straight to white.
        found = textures_.emplace(std::move(key), Load(path, tiled)).first;
    }
    return found->second ? *found->second : *white_;
}

std::unique_ptr<Texture> TextureCache::Load(std::string_view path, bool tiled) const {
    const auto bytes = engine_.GetSubsystem<engine::AssetFiles>().ReadBytes(path);
    if (!bytes) {
        engine_.ReportContentError("missing image \"" + std::string(path) + "\"");
        return nullptr;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb_image expand the pixels to RGBA whatever the file holds, which the
    // size width * height * 4 below relies on.
    const std::unique_ptr<stbi_uc, StbImageDeleter> pixels(stbi_load_from_memory(
        bytes->data(), static_cast<int>(bytes->size()), &width, &height, &channels, 4));
    if (!pixels) {
        engine_.ReportContentError("unreadable image \"" + std::string(path) +
                                   "\": " + stbi_failure_reason());
        return nullptr;
    }
    return std::make_unique<Texture>(
        width, height,
        std::span<const std::uint8_t>(pixels.get(), static_cast<std::size_t>(width) * height * 4),
        tiled);
}

} // namespace engine::gl
