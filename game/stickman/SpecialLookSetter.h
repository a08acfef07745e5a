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

// Dresses the special character in the look chosen at side selection: a body material and the
// parts that only that look wears (a visor, a cape), and repaints its corpse to match. Looks
// only: the game treats the three alike.
class SpecialLookSetter final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Indexed by look: zombie, robot, superhero.
    std::vector<engine::MaterialRef> _materials;
    // The same for the corpse, which is shared with the zombie enemies; an empty entry keeps
    // the corpse's own colours.
    std::vector<engine::MaterialRef> _ragdollMaterials;

    // Reads the look from the settings store as the object appears, before its first frame.
    void Awake() override;
    // Paints `_renderers` with the look's material and shows only that look's parts.
    void SetLook(SpecialCharacterLook look);
    SpecialCharacterLook Look() const { return look_; }
    // Paints every renderer of the character's corpse with the current look's ragdoll material.
    void DressRagdoll(engine::GameObject& ragdoll) const;

private:
    std::vector<engine::Handle<engine::Renderer>> _renderers;
    std::vector<engine::Handle<engine::GameObject>> _zombieParts;
    std::vector<engine::Handle<engine::GameObject>> _robotParts;
    std::vector<engine::Handle<engine::GameObject>> _superheroParts;
    SpecialCharacterLook look_ = SpecialCharacterLook::Zombie;
};

} // namespace game
