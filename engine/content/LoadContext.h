#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class Component;
class Engine;
class GameObject;

// What a field reader can see while one scene or template file is read: the engine and the
// objects and components of the same file by their local ids.
struct LoadContext {
    Engine& engine;
    std::string file;
    std::unordered_map<int, GameObject*> objects;
    std::unordered_map<int, Component*> components;

    GameObject* ObjectById(int id) const;
    Component* ComponentById(int id) const;
};

} // namespace engine
