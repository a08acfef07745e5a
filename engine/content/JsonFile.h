#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetFiles;

struct JsonResult {
    std::optional<nlohmann::json> document;
    // When the document is missing: "missing" or "<path>:<line>:<column>: <what is wrong>".
    std::string error;
    bool missing = false;
};

// The file of a named JSON entry in a content folder: ("Scenes", "Survival") is
// "Scenes/Survival.json".
std::string JsonAssetPath(std::string_view folder, std::string_view name);

// Reads and parses a content file, turning parse errors into path, line and column.
JsonResult ReadJsonAsset(const AssetFiles& files, std::string_view relativePath);
JsonResult ParseJson(std::string_view text, std::string_view pathForErrors);

} // namespace engine
