/*
 * Owns a scene's game objects in one flat list, while the hierarchy lives in their transforms.
 * Roots are therefore found by scanning for objects without a parent, and path lookups start from
 * those and continue in Transform::Find. Objects change scene by Release from one and Adopt into
 * the other, which keeps a single owner throughout.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

Scene::Scene(Engine& engine, std::string name)
    : engine_(engine)
    , name_(std::move(name)) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->transform().Parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

GameObject* Scene::FindObject(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->Name() == name && !object->IsDestroyed() && object->ActiveInHierarchy()) {
            return object.get();
        }
    }
    return nullptr;
}

// For "Canvas/Game/ButtonShoot" the root must be named "Canvas", and "Game/ButtonShoot" is looked
// up below it. When several roots share the name, each is tried until one has the rest of the
// path. Unlike FindObject, this accepts inactive roots.
GameObject* Scene::FindByPath(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : RootObjects()) {
        if (root->Name() != rootName || root->IsDestroyed()) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root;
        }
        if (Transform* found = root->transform().Find(path.substr(slash + 1))) {
            return &found->gameObject();
        }
    }
    return nullptr;
}

GameObject& Scene::Create(std::string name) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    return *objects_.back();
}

// Hands over ownership without destroying the object; null when this scene does not own it.
std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    const auto it = std::find_if(objects_.begin(), objects_.end(),
                                 [&](const auto& owned) { return owned.get() == &object; });
    if (it == objects_.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> released = std::move(*it);
    objects_.erase(it);
    return released;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    // The back pointer must follow the owner, since Transform::SetParent compares scenes through
    // it. `object` must not be null.
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

void Scene::RemoveMarked() {
    std::erase_if(objects_, [](const auto& object) { return object->destroyed_; });
}

} // namespace engine
