/*
 * Turns JSON text into a document or an error text, returning parse failures as values rather than
 * exceptions. ReadJsonAsset fetches the text and passes it to ParseJson. Absent text sets the
 * missing flag, while broken JSON leaves it false.
 */
#include "engine/content/JsonFile.h"

#include "engine/content/AssetFiles.h"

#include <algorithm>

namespace engine {

namespace {
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

TextPosition PositionOf(std::string_view text, std::size_t byte) {
    TextPosition position;
    const std::size_t end = std::min(byte, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            position.column = 1;
        } else {
            ++position.column;
        }
    }
    return position;
}

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at line 1, ...";
// keep only what is wrong.
std::string Reason(const nlohmann::json::parse_error& error) {
    const std::string message = error.what();
    const auto colon = message.rfind(": ");
    return colon == std::string::npos ? message : message.substr(colon + 2);
}
} // namespace

// On a parse error the document stays empty. The text "null" parses, so it gives a document
// holding JSON null.
JsonResult ParseJson(std::string_view text, std::string_view pathForErrors) {
    JsonResult result;
    try {
        result.document = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // The byte offset points just past the offending character.
        const TextPosition at = PositionOf(text, error.byte == 0 ? 0 : error.byte - 1);
        result.error = std::string(pathForErrors) + ":" + std::to_string(at.line) + ":" +
                       std::to_string(at.column) + ": " + Reason(error);
    }
    return result;
}

std::string JsonAssetPath(std::string_view folder, std::string_view name) {
    return std::string(folder) + "/" + std::string(name) + ".json";
}

// The error is the bare word here; callers test the flag and word their own message.
JsonResult ReadJsonAsset(const AssetFiles& files, std::string_view relativePath) {
    const auto text = files.ReadText(relativePath);
    if (!text) {
        JsonResult missing;
        missing.missing = true;
        missing.error = "missing";
        return missing;
    }
    return ParseJson(*text, relativePath);
}

} // namespace engine
