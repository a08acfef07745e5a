#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Scene;

// Builds game objects from the content format (docs/content-format.md). Objects are created,
// then every field is read (so references within the file resolve), then they wake up.
class SceneLoader {
public:
    // Gives `scene` the document's "settings" and builds its "objects" into it, awake.
    static void BuildScene(Engine& engine, Scene& scene, const nlohmann::json& document,
                           std::string_view file);

    // Builds the root object of the template at `path` ("Game/Stickman") into `scene` without
    // waking it, so the caller can place it first. Null when the document has no root object.
    static GameObject* BuildTemplate(Engine& engine, Scene& scene, const nlohmann::json& document,
                                     std::string_view path);

    // Runs Awake and OnEnable on a built hierarchy, parents first.
    static void Wake(GameObject& root);

    // Bounds on what content can nest: building, waking and destroying a hierarchy recurse
    // once per level, so deeper content is cut off with a content error instead.
    static constexpr int kMaxObjectDepth = 48;
    static constexpr std::size_t kMaxTemplateNesting = 8;

private:
    class FileBuilder;
    struct Nesting;

    static GameObject* BuildTemplate(Engine& engine, Scene& scene, const nlohmann::json& document,
                                     const Nesting& nesting);
};

} // namespace engine
