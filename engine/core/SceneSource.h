#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class Scene;

// Where scenes come from. The content layer reads them from scene files; the scene manager asks
// for one before it unloads anything, so a scene that cannot be read leaves the loaded ones be.
class SceneSource {
public:
    // Fills a freshly created scene with the objects read.
    using Builder = std::function<void(Scene&)>;

    virtual ~SceneSource() = default;

    // Reads the named scene; nothing, after reporting a content error, when it cannot be read.
    virtual std::optional<Builder> Read(std::string_view name) = 0;
};

} // namespace engine
