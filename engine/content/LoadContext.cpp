/*
 * Looks up a file's objects and components by local id in separate maps, returning null for
 * unknown ids.
 */
#include "engine/content/LoadContext.h"

namespace engine {

GameObject* LoadContext::ObjectById(int id) const {
    const auto it = objects.find(id);
    return it == objects.end() ? nullptr : it->second;
}

Component* LoadContext::ComponentById(int id) const {
    const auto it = components.find(id);
    return it == components.end() ? nullptr : it->second;
}

} // namespace engine
