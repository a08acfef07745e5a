/*
 * Maps relative content paths onto one root folder and reads or lists the files there. Lookups
 * pass through Resolve, which refuses unsuitable paths before the disk is touched. A refused path,
 * a missing file and a failed read all look the same to the caller: an empty optional.
 */
#include "engine/content/AssetFiles.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> AssetFiles::Resolve(std::string_view relativePath) const {
    // Normalising first moves any surplus ".." to the front, so checking the first element is
    // enough: "a/../../b" becomes "../b" and is refused, while "a/../b" becomes "b".
    const fs::path relative = fs::path(relativePath).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        return std::nullopt;
    }
    return root_ / relative;
}

bool AssetFiles::Exists(std::string_view relativePath) const {
    const auto file = Resolve(relativePath);
    std::error_code error;
    return file && fs::is_regular_file(*file, error);
}

std::optional<std::string> AssetFiles::ReadText(std::string_view relativePath) const {
    const auto bytes = ReadBytes(relativePath);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<unsigned char>>
AssetFiles::ReadBytes(std::string_view relativePath) const {
    if (!Exists(relativePath)) {
        return std::nullopt;
    }
    // Opened at the end so that tellg gives the size.
    std::ifstream in(*Resolve(relativePath), std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    // One read of the whole file: byte by byte, a megabyte of music took milliseconds and a
    // buffer twice its size.
    const std::streamoff size = in.tellg();
    std::vector<unsigned char> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0);
    // An empty file reads zero bytes successfully and yields an empty vector, not nullopt.
    if (!in.read(reinterpret_cast<char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> AssetFiles::List(std::string_view folder,
                                          std::string_view extension) const {
    std::vector<std::string> found;
    const auto base = Resolve(folder);
    std::error_code error;
    if (!base || !fs::is_directory(*base, error)) {
        return found;
    }
    for (const auto& entry : fs::recursive_directory_iterator(*base, error)) {
        // The extension is compared with its dot, as in ".json".
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            // Relative to the root, not to `folder`, so a result can be passed straight to
            // ReadText or ReadBytes.
            found.push_back(entry.path().lexically_relative(root_).generic_string());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

fs::path AssetFiles::Locate(const fs::path& executable) {
    if (const char* fromEnvironment = std::getenv("RY_ASSETS_DIR"); fromEnvironment != nullptr) {
        return fromEnvironment;
    }
    std::error_code error;
    // Symbolic links are resolved first, so a linked executable finds the assets beside its real
    // location. From /usr/bin the second candidate is /usr/share/riotyard/assets.
    const fs::path folder = fs::weakly_canonical(executable, error).parent_path();
    for (const fs::path& candidate :
         {folder / "assets", folder.parent_path() / "share" / "riotyard" / "assets"}) {
        if (fs::is_directory(candidate, error)) {
            return candidate;
        }
    }
    return folder / "assets";
}

} // namespace engine
