#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// A loaded scene: the game objects it owns and the settings its file gave (fog, navigation...).
class Scene {
public:
    Scene(Engine& engine, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    Engine& engine() const { return engine_; }

    std::span<const std::unique_ptr<GameObject>> Objects() const { return objects_; }
    std::vector<GameObject*> RootObjects() const;
    // The first active object of that name, at any depth.
    GameObject* FindObject(std::string_view name) const;
    // An object by its path of names from a root object, e.g. "Canvas/Game/ButtonShoot".
    GameObject* FindByPath(std::string_view path) const;

    const nlohmann::json& Settings() const { return settings_; }
    void SetSettings(nlohmann::json settings) { settings_ = std::move(settings); }

private:
    friend class Engine;
    friend class SceneLoader;

    GameObject& Create(std::string name);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void Adopt(std::unique_ptr<GameObject> object);
    // Frees every object marked for removal, in one pass.
    void RemoveMarked();

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    nlohmann::json settings_ = nlohmann::json::object();
};

} // namespace engine
