#include "engine/content/JsonFile.h"

#include "engine/content/AssetFiles.h"

#include <algorithm>

namespace engine {

namespace {
using nlohmann::json;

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

// The offset of the bracket that opens level `depth`; only called once a parse has found one.
std::size_t OffsetOfDepth(std::string_view text, std::size_t depth) {
    std::size_t level = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++level == depth) {
                return i;
            }
        } else if ((c == ']' || c == '}') && level > 0) {
            --level;
        }
    }
    return text.size();
}

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at line 1, ...";
// keep only what is wrong.
std::string Reason(const json::exception& error) {
    std::string message = error.what();
    if (const auto tag = message.find("] "); tag != std::string::npos) {
        message.erase(0, tag + 2);
    }
    if (message.starts_with("parse error")) {
        if (const auto colon = message.find(": "); colon != std::string::npos) {
            message.erase(0, colon + 2);
        }
    }
    return message;
}

// nlohmann's own document builder, with two additions: nesting is bounded, because copying,
// comparing and building objects from a document all recurse once per level, and every error
// keeps its offset (the library's number overflow error carries none).
class BoundedDocumentBuilder {
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<json>;

    explicit BoundedDocumentBuilder(json& document)
        : dom_(document, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        return dom_.number_float(value, text);
    }
    bool string(json::string_t& value) { return dom_.string(value); }
    bool binary(json::binary_t& value) { return dom_.binary(value); }
    bool key(json::string_t& value) { return dom_.key(value); }
    bool start_object(std::size_t size) { return Enter() && dom_.start_object(size); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t size) { return Enter() && dom_.start_array(size); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t offset, const std::string&, const json::exception& error) {
        errorOffset_ = offset;
        problem_ = Reason(error);
        return false;
    }

    bool TooDeep() const { return depth_ > kMaxJsonDepth; }
    std::size_t ErrorOffset() const { return errorOffset_; }
    const std::string& Problem() const { return problem_; }

private:
    bool Enter() { return ++depth_ <= kMaxJsonDepth; }

    Dom dom_;
    std::size_t depth_ = 0;
    std::size_t errorOffset_ = 0;
    std::string problem_;
};
} // namespace

JsonResult ParseJson(std::string_view text, std::string_view pathForErrors) {
    JsonResult result;
    json document;
    BoundedDocumentBuilder builder(document);
    if (json::sax_parse(text.begin(), text.end(), &builder)) {
        result.document = std::move(document);
        return result;
    }
    std::size_t at = 0;
    std::string reason;
    if (builder.TooDeep()) {
        at = OffsetOfDepth(text, kMaxJsonDepth + 1);
        reason = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    } else {
        // The offset counts the offending character itself.
        at = builder.ErrorOffset() == 0 ? 0 : builder.ErrorOffset() - 1;
        reason = builder.Problem();
    }
    const TextPosition position = PositionOf(text, at);
    result.error = std::string(pathForErrors) + ":" + std::to_string(position.line) + ":" +
                   std::to_string(position.column) + ": " + reason;
    return result;
}

std::string JsonAssetPath(std::string_view folder, std::string_view name) {
    return std::string(folder) + "/" + std::string(name) + ".json";
}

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
