/*
 * Builds scene and template objects from parsed JSON in two passes, then wakes them. The first
 * pass creates objects and components, records their ids and queues component entries; ReadFields
 * then fills the fields, so a reference may point to something later in the file. An entry with a
 * "template" key goes through BuildTemplate to a new FileBuilder, which finishes both passes
 * before the outer one continues. Objects stay marked as constructing until Wake runs on their
 * root. Content errors are reported and the faulty part is skipped, so the rest still builds.
 */
#include "engine/content/SceneLoader.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
using nlohmann::json;

// Keys of a component entry that are not fields.
bool IsComponentHeaderKey(const std::string& key) {
    return key == "type" || key == "id" || key == "enabled";
}

// Keys of an object entry that BuildObject reads itself rather than as the object's header.
bool IsStructureKey(const std::string& key) {
    return key == "id" || key == "template" || key == "children" || key == "components";
}

// Visits the parent before its children and skips none, inactive objects included.
void ClearConstructing(GameObject& root, void (*clear)(GameObject&)) {
    clear(root);
    for (Transform* child : root.transform().Children()) {
        ClearConstructing(child->gameObject(), clear);
    }
}

// Also used in error messages before an object exists, so it accepts any object entry and never
// throws over a bad name.
std::string NameOf(const json& entry) {
    const auto name = entry.find("name");
    return name != entry.end() && name->is_string() ? name->get<std::string>() : "Object";
}

// The list under `key` of an entry; null when there is none, ContentError when it is no list.
const json* ListAt(const json& entry, const char* key) {
    const auto list = entry.find(key);
    if (list == entry.end()) {
        return nullptr;
    }
    if (!list->is_array()) {
        throw ContentError(std::string("\"") + key + "\" must be a list");
    }
    return &*list;
}
} // namespace

// Where a file's objects sit: the templates being built around it, outermost first, and the
// depth of its root object in the hierarchy being built.
struct SceneLoader::Nesting {
    std::vector<std::string> templates;
    // Carried into nested templates, so the depth limit covers the whole hierarchy and not each
    // file separately.
    int depth = 0;
};

// Builds the objects of one file. References resolve within that file only, so a template
// used inside a scene gets a builder of its own.
class SceneLoader::FileBuilder {
public:
    FileBuilder(Engine& engine, Scene& scene, std::string_view file, Nesting nesting)
        : engine_(engine)
        , scene_(scene)
        , context_{engine, std::string(file), {}, {}}
        , nesting_(std::move(nesting)) {}

    // Builds every entry of a list of objects; the built roots, with nulls for failed ones.
    std::vector<Handle<GameObject>> BuildObjects(const json& document, const char* key) {
        // Declared outside the try, so a "key" value that is no list gives an empty result and a
        // reported error.
        std::vector<Handle<GameObject>> built;
        try {
            if (const json* entries = ListAt(document, key)) {
                for (const json& entry : *entries) {
                    built.emplace_back(BuildObject(entry, nullptr, nesting_.depth));
                }
            }
        } catch (const ContentError& error) {
            Error(error.what());
        }
        return built;
    }

    // Creates one object and, recursively, its children; null means that the entry was reported
    // and left out. A template instance takes the same path as a plain object after creation, so
    // the entry's header overrides the template's values, and its components and children are
    // added to those of the template.
    GameObject* BuildObject(const json& entry, Transform* parent, int depth) {
        if (!entry.is_object()) {
            Error("an object entry must be a JSON object");
            return nullptr;
        }
        // Depth starts at 0, so exactly kMaxObjectDepth levels are allowed. The check also bounds
        // the recursion.
        if (depth >= kMaxObjectDepth) {
            ReportTooDeep(entry);
            return nullptr;
        }
        GameObject* object = entry.contains("template") ? BuildTemplateInstance(entry, depth)
                                                        : &scene_.Create(NameOf(entry));
        if (object == nullptr) {
            return nullptr;
        }
        // Set before parenting, header and components, so the object carries the mark through all
        // of them.
        object->constructing_ = true;
        object->transform().SetParent(parent, false);
        ApplyObjectHeader(*object, entry);
        // For a template instance this records the id the outer file uses. Ids inside the template
        // stay in its own builder.
        RememberId(entry, context_.objects, object, *object);
        // Both lists share this try: if "components" is no list, the children are skipped too, but
        // the object is still returned.
        try {
            if (const json* components = ListAt(entry, "components")) {
                for (const json& componentEntry : *components) {
                    AddComponent(*object, componentEntry);
                }
            }
            if (const json* children = ListAt(entry, "children")) {
                for (const json& childEntry : *children) {
                    BuildObject(childEntry, &object->transform(), depth + 1);
                }
            }
        } catch (const ContentError& error) {
            Error(ObjectPrefix(*object) + error.what());
        }
        return object;
    }

    // Reads every field now that all objects and components of the file exist.
    void ReadFields() {
        for (auto& [handle, entry] : pendingFields_) {
            // The handle is empty if the component has gone since it was queued; its entry is then
            // skipped.
            if (Component* component = handle.Get()) {
                ReadFieldsOf(*component, *entry);
            }
        }
        pendingFields_.clear();
    }

private:
    static std::string ObjectPrefix(const GameObject& object) {
        return "object \"" + object.Name() + "\": ";
    }

    // Reports once per builder, so a wide, too deep tree doesn't repeat the message for every
    // entry.
    void ReportTooDeep(const json& entry) {
        if (!reportedTooDeep_) {
            Error("object \"" + NameOf(entry) + "\": objects nest deeper than " +
                  std::to_string(kMaxObjectDepth) + " levels; the deeper ones are left out");
            reportedTooDeep_ = true;
        }
    }

    GameObject* BuildTemplateInstance(const json& entry, int depth) {
        const json& pathValue = entry["template"];
        if (!pathValue.is_string()) {
            Error("object \"" + NameOf(entry) + "\": \"template\" must be a template path");
            return nullptr;
        }
        const std::string path = pathValue.get<std::string>();
        // Looks only at the templates around this entry. With the chain A, B an entry naming A is
        // refused, while two siblings may both use C.
        if (std::find(nesting_.templates.begin(), nesting_.templates.end(), path) !=
            nesting_.templates.end()) {
            Error("object \"" + NameOf(entry) + "\": template \"" + path + "\" includes itself (" +
                  TemplateChain(path) + "); left out");
            return nullptr;
        }
        if (nesting_.templates.size() >= kMaxTemplateNesting) {
            Error("object \"" + NameOf(entry) + "\": templates nest deeper than " +
                  std::to_string(kMaxTemplateNesting) + " levels (" + TemplateChain(path) +
                  "); left out");
            return nullptr;
        }
        const json* document = engine_.GetSubsystem<engine::Resources>().Template(path);
        if (document == nullptr) {
            return nullptr;
        }
        // Copies the chain, so the added path is seen only inside this instance. The template's
        // root takes the depth of the entry it stands for.
        Nesting inner{nesting_.templates, depth};
        inner.templates.push_back(path);
        return SceneLoader::BuildTemplate(engine_, scene_, *document, inner);
    }

    // With A and B around it, a next template of A gives "A > B > A".
    std::string TemplateChain(const std::string& next) const {
        std::string chain;
        for (const std::string& path : nesting_.templates) {
            chain += path + " > ";
        }
        return chain + next;
    }

    template <class T>
    void RememberId(const json& entry, std::unordered_map<int, T*>& byId, T* built,
                    const GameObject& owner) {
        const auto id = entry.find("id");
        if (id == entry.end()) {
            return;
        }
        try {
            // Checked first because ContentInt cuts off fractions: 1.5 would otherwise become id
            // 1.
            if (!id->is_number_integer()) {
                throw ContentError("expected a whole number");
            }
            const int number = ContentInt(*id);
            // emplace doesn't overwrite, so the first holder keeps the id. Objects and components
            // have separate maps, so one of each may share a number.
            if (!byId.emplace(number, built).second) {
                throw ContentError(std::to_string(number) + " is used twice in the file");
            }
        } catch (const ContentError& error) {
            Error(ObjectPrefix(owner) + "id: " + error.what());
        }
    }

    void ApplyObjectHeader(GameObject& object, const json& entry) {
        for (const auto& [key, value] : entry.items()) {
            if (IsStructureKey(key)) {
                continue;
            }
            // Caught key by key, so one bad value leaves the other keys applied. On a template
            // instance, a key that fails or is absent keeps the template's value.
            try {
                ApplyObjectKey(object, key, value);
            } catch (const ContentError& error) {
                Error(ObjectPrefix(object) + key + ": " + error.what());
            }
        }
    }

    void ApplyObjectKey(GameObject& object, const std::string& key, const json& value) {
        Transform& transform = object.transform();
        if (key == "name") {
            std::string name;
            // Read into a local first, as for most keys here, so a failed read leaves the object's
            // current value alone.
            FieldCodec<std::string>::Read(value, name, context_);
            object.SetName(std::move(name));
        } else if (key == "tag") {
            std::string tag;
            FieldCodec<std::string>::Read(value, tag, context_);
            object.SetTag(std::move(tag));
        } else if (key == "layer") {
            const int layer = ContentInt(value);
            if (layer < 0 || layer > 31) {
                throw ContentError("a layer is 0 to 31, not " + std::to_string(layer));
            }
            object.SetLayer(layer);
        } else if (key == "active") {
            // Written straight to the member; Wake calls SyncActivation once the hierarchy is
            // complete.
            FieldCodec<bool>::Read(value, object.activeSelf_, context_);
        } else if (key == "position") {
            Vec3 position;
            FieldCodec<Vec3>::Read(value, position, context_);
            transform.SetLocalPosition(position);
        } else if (key == "rotation") {
            Quat rotation;
            FieldCodec<Quat>::Read(value, rotation, context_);
            transform.SetLocalRotation(rotation);
        } else if (key == "scale") {
            Vec3 scale(1.0f);
            // A bare number is accepted as a shorthand for a list, so it is tested before the Vec3
            // codec.
            if (value.is_number()) {
                scale = Vec3(ContentFloat(value));
            } else {
                FieldCodec<Vec3>::Read(value, scale, context_);
            }
            transform.SetLocalScale(scale);
        } else {
            // Reported without the key's own prefix: it reads as the whole problem.
            Error(ObjectPrefix(object) + "unknown key \"" + key + "\"");
        }
    }

    void AddComponent(GameObject& object, const json& entry) {
        // A non-object entry takes the end iterator and so gets the same message as one without a
        // type.
        const auto typeName = entry.is_object() ? entry.find("type") : entry.end();
        if (typeName == entry.end() || !typeName->is_string()) {
            Error(ObjectPrefix(object) + "a component entry needs a \"type\" name");
            return;
        }
        const ComponentType* type =
            engine_.GetSubsystem<engine::ComponentRegistry>().Find(typeName->get<std::string>());
        if (type == nullptr) {
            Error(ObjectPrefix(object) + "unknown component type " + typeName->dump());
            return;
        }
        Component& component = object.AddComponent(type->create());
        if (const auto enabled = entry.find("enabled"); enabled != entry.end()) {
            bool value = true;
            try {
                // A bad value is reported and the component keeps the enabled state it was created
                // with.
                FieldCodec<bool>::Read(*enabled, value, context_);
                component.SetEnabled(value);
            } catch (const ContentError& error) {
                Error(ObjectPrefix(object) + type->name + ".enabled: " + error.what());
            }
        }
        RememberId(entry, context_.components, &component, object);
        // Keeps a pointer into the JSON document, which must therefore stay alive and unchanged
        // until ReadFields has run.
        pendingFields_.emplace_back(Handle<Component>(component), &entry);
    }

    void ReadFieldsOf(Component& component, const json& entry) {
        const ComponentType& type =
            *engine_.GetSubsystem<engine::ComponentRegistry>().Find(component);
        // nlohmann::json keeps object keys sorted, so fields are set in key order and not in the
        // order written in the file.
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
            // Catches std::exception and not just ContentError, because a reader can let a JSON
            // type error through, as the MethodBinding codec does when "component" is no string.
            // The remaining fields are still read.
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
    Nesting nesting_;
    bool reportedTooDeep_ = false;
    std::vector<std::pair<Handle<Component>, const json*>> pendingFields_;
};

// Settings are applied before any object is created. A document that is no object has no settings
// and builds nothing.
void SceneLoader::BuildScene(Engine& engine, Scene& scene, const json& document,
                             std::string_view file) {
    if (const auto settings = document.is_object() ? document.find("settings") : document.end();
        settings != document.end()) {
        scene.SetSettings(*settings);
    }
    FileBuilder builder(engine, scene, file, Nesting{});
    const std::vector<Handle<GameObject>> roots = builder.BuildObjects(document, "objects");
    builder.ReadFields();
    // All roots are built and have their fields read before the first is woken. A handle is empty
    // for an entry that failed or an object that has gone since.
    for (const Handle<GameObject>& root : roots) {
        if (root) {
            Wake(*root);
        }
    }
}

GameObject* SceneLoader::BuildTemplate(Engine& engine, Scene& scene, const json& document,
                                       std::string_view path) {
    return BuildTemplate(engine, scene, document, Nesting{{std::string(path)}, 0});
}

// The nesting must hold at least one template, since its last one names the file. Fields are read
// before returning, so at that point an instance has neither its parent nor the outer entry's
// header. The result is not woken: that is left to whoever completes the hierarchy.
GameObject* SceneLoader::BuildTemplate(Engine& engine, Scene& scene, const json& document,
                                       const Nesting& nesting) {
    const std::string file = Resources::FileOf(nesting.templates.back());
    const auto root = document.is_object() ? document.find("object") : document.end();
    if (root == document.end()) {
        engine.ReportContentError(file + ": a template needs one \"object\"");
        return nullptr;
    }
    FileBuilder builder(engine, scene, file, nesting);
    GameObject* built = builder.BuildObject(*root, nullptr, nesting.depth);
    builder.ReadFields();
    return built;
}

// Clears the mark on the whole tree first, so no object below the root is still marked when
// activation is synced. Call it on the root after the fields are read.
void SceneLoader::Wake(GameObject& root) {
    ClearConstructing(root, [](GameObject& object) { object.constructing_ = false; });
    root.SyncActivation();
}

} // namespace engine
