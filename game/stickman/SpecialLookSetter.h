#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "game/stickman/SpecialCharacterLook.h"

#include <vector>

namespace engine {
class ComponentRegistry;
class GameObject;
class Renderer;
} // namespace engine

namespace game {

// Dresses the special character (and its ragdoll) in the look chosen at side selection: a body
// material and the parts that only that look wears (a visor, a cape). Looks only: the game
// treats the three alike.
class SpecialLookSetter final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Indexed by look: zombie, robot, superhero.
    std::vector<engine::MaterialRef> _materials;

    // Reads the look from the settings store as the object appears, before its first frame.
    void Awake() override;
    // Paints `_renderers` with the look's material and shows only that look's parts.
    void SetLook(SpecialCharacterLook look);

private:
    std::vector<engine::Handle<engine::Renderer>> _renderers;
    std::vector<engine::Handle<engine::GameObject>> _zombieParts;
    std::vector<engine::Handle<engine::GameObject>> _robotParts;
    std::vector<engine::Handle<engine::GameObject>> _superheroParts;
};

} // namespace game
