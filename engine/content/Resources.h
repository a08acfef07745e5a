#pragma once

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class GameObject;
class Transform;

// Object templates by path: "Game/Stickman" is assets/Resources/Game/Stickman.json.
// Parsed templates are cached for the run.
class Resources final : public Subsystem {
public:
    explicit Resources(Engine& engine)
        : engine_(engine) {}

    // The parsed template, or null with a content error when it is missing or broken.
    const nlohmann::json* Template(std::string_view path);
    bool HasTemplate(std::string_view path) const;
    // Every template path under Resources/, sorted ("Game/Stickman", ...).
    std::vector<std::string> TemplatePaths() const;

    // A new object from the template, in the active scene, at a world position and rotation,
    // awake and enabled. Null with a content error when the template is missing or broken.
    GameObject* Instantiate(std::string_view path, Vec3 position, Quat rotation);
    GameObject* Instantiate(std::string_view path, Vec3 position);

private:
    static std::string FileOf(std::string_view path);

    Engine& engine_;
    std::map<std::string, nlohmann::json, std::less<>> cache_;
};

} // namespace engine
