#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Engine;

// Animation content (clips, state machines) parsed once per path and kept for the run. A path
// whose file is missing or broken is reported as a content error once and reads as null after.
template <class T>
class AnimationAssets {
public:
    // `parse` throws ContentError (or a JSON error) on a document it cannot use.
    using Parse = std::function<T(const nlohmann::json&)>;

    AnimationAssets(Engine& engine, std::string kind, Parse parse)
        : engine_(engine)
        , kind_(std::move(kind))
        , parse_(std::move(parse)) {}

    // "Animations/Stickman/Run" reads assets/Animations/Stickman/Run.json.
    std::shared_ptr<const T> Load(std::string_view path);

private:
    std::shared_ptr<const T> Read(std::string_view path);

    Engine& engine_;
    std::string kind_;
    Parse parse_;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> loaded_;
};

// "Animations/Stickman/Run" is the file "Animations/Stickman/Run.json".
std::string AnimationFileOf(std::string_view path);
// Reads the JSON document behind an asset path; reports and returns nothing when it cannot.
std::optional<nlohmann::json> ReadAnimationDocument(Engine& engine, std::string_view kind,
                                                    std::string_view path);
// Reports a document that was read but could not be used.
void ReportUnusableAnimationDocument(Engine& engine, std::string_view file,
                                     std::string_view problem);

template <class T>
std::shared_ptr<const T> AnimationAssets<T>::Load(std::string_view path) {
    if (const auto found = loaded_.find(path); found != loaded_.end()) {
        return found->second;
    }
    auto asset = Read(path);
    loaded_.emplace(std::string(path), asset);
    return asset;
}

template <class T>
std::shared_ptr<const T> AnimationAssets<T>::Read(std::string_view path) {
    const auto document = ReadAnimationDocument(engine_, kind_, path);
    if (!document) {
        return nullptr;
    }
    try {
        return std::make_shared<const T>(parse_(*document));
    } catch (const std::exception& error) {
        ReportUnusableAnimationDocument(engine_, AnimationFileOf(path), error.what());
        return nullptr;
    }
}

} // namespace engine
