#pragma once

#include "engine/core/Subsystem.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The one way content is read: paths relative to the assets folder, so a phone's app package
// can back it later. Paths that climb out of the folder are refused.
class AssetFiles final : public Subsystem {
public:
    explicit AssetFiles(std::filesystem::path root)
        : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }
    bool Exists(std::string_view relativePath) const;
    std::optional<std::string> ReadText(std::string_view relativePath) const;
    std::optional<std::vector<unsigned char>> ReadBytes(std::string_view relativePath) const;
    // Every file below `folder` with the extension, as relative paths, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    // The assets folder: the environment's RY_ASSETS_DIR, else "assets" beside the executable,
    // else the install prefix's share/riotyard/assets.
    static std::filesystem::path Locate(const std::filesystem::path& executable);

private:
    std::optional<std::filesystem::path> Resolve(std::string_view relativePath) const;

    std::filesystem::path root_;
};

} // namespace engine
