#include "engine/content/SceneLoader.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/JsonFile.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Keys of a component entry that are not fields.
bool IsComponentHeaderKey(const std::string& key) {
    return key == "type" || key == "id" || key == "enabled";
}

bool IsObjectKey(const std::string& key) {
    static constexpr std::string_view kKeys[] = {"id",       "name",     "tag",       "layer",
                                                 "active",   "position", "rotation",  "scale",
                                                 "template", "children", "components"};
    return std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys);
}

void ClearConstructing(GameObject& root, void (*clear)(GameObject&)) {
    clear(root);
    for (Transform* child : root.transform().Children()) {
        ClearConstructing(child->gameObject(), clear);
    }
}
} // namespace

// Builds the objects of one file. References resolve within that file only, so a template
// used inside a scene gets a builder of its own.
class SceneLoader::FileBuilder {
public:
    FileBuilder(Engine& engine, Scene& scene, std::string_view file)
        : engine_(engine)
        , scene_(scene)
        , context_{engine, std::string(file), {}, {}} {}

    GameObject* BuildObject(const nlohmann::json& entry, Transform* parent) {
        if (!entry.is_object()) {
            Error("an object entry must be a JSON object");
            return nullptr;
        }
        GameObject* object = entry.contains("template")
                                 ? BuildTemplateInstance(entry)
                                 : &scene_.Create(entry.value("name", "Object"));
        if (object == nullptr) {
            return nullptr;
        }
        object->constructing_ = true;
        object->transform().SetParent(parent, false);
        ApplyObjectHeader(*object, entry);
        if (const auto id = entry.find("id"); id != entry.end() && id->is_number_integer()) {
            context_.objects[id->get<int>()] = object;
        }
        if (const auto components = entry.find("components"); components != entry.end()) {
            for (const auto& componentEntry : *components) {
                AddComponent(*object, componentEntry);
            }
        }
        if (const auto children = entry.find("children"); children != entry.end()) {
            for (const auto& childEntry : *children) {
                BuildObject(childEntry, &object->transform());
            }
        }
        return object;
    }

    // Reads every field now that all objects and components of the file exist.
    void ReadFields() {
        for (auto& [handle, entry] : pendingFields_) {
            if (Component* component = handle.Get()) {
                ReadFieldsOf(*component, *entry);
            }
        }
        pendingFields_.clear();
    }

private:
    GameObject* BuildTemplateInstance(const nlohmann::json& entry) {
        const std::string path =
            entry["template"].is_string() ? entry["template"].get<std::string>() : "";
        const nlohmann::json* document = engine_.GetSubsystem<engine::Resources>().Template(path);
        return document == nullptr ? nullptr
                                   : SceneLoader::BuildTemplate(engine_, scene_, *document,
                                                                JsonAssetPath("Resources", path));
    }

    void ApplyObjectHeader(GameObject& object, const nlohmann::json& entry) {
        for (const auto& [key, value] : entry.items()) {
            if (!IsObjectKey(key)) {
                Error("object \"" + object.Name() + "\": unknown key \"" + key + "\"");
            }
        }
        try {
            if (entry.contains("name")) {
                object.SetName(entry["name"].get<std::string>());
            }
            if (entry.contains("tag")) {
                object.SetTag(entry["tag"].get<std::string>());
            }
            if (entry.contains("layer")) {
                object.SetLayer(entry["layer"].get<int>());
            }
            if (entry.contains("active")) {
                object.activeSelf_ = entry["active"].get<bool>();
            }
            Transform& transform = object.transform();
            if (entry.contains("position")) {
                Vec3 position;
                FieldCodec<Vec3>::Read(entry["position"], position, context_);
                transform.SetLocalPosition(position);
            }
            if (entry.contains("rotation")) {
                Quat rotation;
                FieldCodec<Quat>::Read(entry["rotation"], rotation, context_);
                transform.SetLocalRotation(rotation);
            }
            if (entry.contains("scale")) {
                Vec3 scale(1.0f);
                if (entry["scale"].is_number()) {
                    scale = Vec3(entry["scale"].get<float>());
                } else {
                    FieldCodec<Vec3>::Read(entry["scale"], scale, context_);
                }
                transform.SetLocalScale(scale);
            }
        } catch (const std::exception& error) {
            Error("object \"" + object.Name() + "\": " + error.what());
        }
    }

    void AddComponent(GameObject& object, const nlohmann::json& entry) {
        const std::string typeName = entry.is_object() ? entry.value("type", "") : "";
        const ComponentType* type =
            engine_.GetSubsystem<engine::ComponentRegistry>().Find(typeName);
        if (type == nullptr) {
            Error("object \"" + object.Name() + "\": unknown component type \"" + typeName + "\"");
            return;
        }
        Component& component = object.AddComponent(type->create());
        if (entry.contains("enabled") && entry["enabled"].is_boolean()) {
            component.SetEnabled(entry["enabled"].get<bool>());
        }
        if (const auto id = entry.find("id"); id != entry.end() && id->is_number_integer()) {
            context_.components[id->get<int>()] = &component;
        }
        pendingFields_.emplace_back(Handle<Component>(component), &entry);
    }

    void ReadFieldsOf(Component& component, const nlohmann::json& entry) {
        const ComponentType& type =
            *engine_.GetSubsystem<engine::ComponentRegistry>().Find(component);
        for (const auto& [key, value] : entry.items()) {
            if (IsComponentHeaderKey(key)) {
                continue;
            }
            // Spelled out only for an error: walking the object's path for every field was
            // a good part of building a spawned stickman.
            const auto where = [&] {
                return component.gameObject().transform().Path() + ": " + type.name + "." + key;
            };
            const auto field = type.fields.find(key);
            if (field == type.fields.end()) {
                Error(where() + ": no such field");
                continue;
            }
            try {
                field->second(component, value, context_);
            } catch (const std::exception& error) {
                Error(where() + ": " + error.what());
            }
        }
    }

    void Error(const std::string& message) {
        engine_.ReportContentError(context_.file + ": " + message);
    }

    Engine& engine_;
    Scene& scene_;
    LoadContext context_;
    std::vector<std::pair<Handle<Component>, const nlohmann::json*>> pendingFields_;
};

void SceneLoader::BuildScene(Engine& engine, Scene& scene, const nlohmann::json& document,
                             std::string_view file) {
    FileBuilder builder(engine, scene, file);
    std::vector<Handle<GameObject>> roots;
    if (const auto objects = document.find("objects"); objects != document.end()) {
        for (const auto& entry : *objects) {
            roots.emplace_back(builder.BuildObject(entry, nullptr));
        }
    }
    builder.ReadFields();
    for (const Handle<GameObject>& root : roots) {
        if (root) {
            Wake(*root);
        }
    }
}

GameObject* SceneLoader::BuildTemplate(Engine& engine, Scene& scene, const nlohmann::json& document,
                                       std::string_view file) {
    const auto root = document.find("object");
    if (root == document.end()) {
        engine.ReportContentError(std::string(file) + ": a template needs one \"object\"");
        return nullptr;
    }
    FileBuilder builder(engine, scene, file);
    GameObject* built = builder.BuildObject(*root, nullptr);
    builder.ReadFields();
    return built;
}

void SceneLoader::Wake(GameObject& root) {
    ClearConstructing(root, [](GameObject& object) { object.constructing_ = false; });
    root.SyncActivation();
}

} // namespace engine
