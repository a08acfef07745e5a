/*
 * Applies the stored look to the special character and later to its corpse. Awake reads the look
 * and passes it to SetLook, which paints the renderers, switches the parts and keeps the look in
 * `look_`. DressRagdoll takes its material by that field, so the corpse matches only after SetLook
 * has run.
 */
#include "game/stickman/SpecialLookSetter.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace game {

namespace {
void ShowParts(const std::vector<engine::Handle<engine::GameObject>>& parts, bool shown) {
    for (const auto& part : parts) {
        if (part) {
            part->SetActive(shown);
        }
    }
}
} // namespace

void SpecialLookSetter::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<SpecialLookSetter>("SpecialLookSetter")
        .Field("_materials", &SpecialLookSetter::_materials)
        .Field("_ragdollMaterials", &SpecialLookSetter::_ragdollMaterials)
        .Field("_renderers", &SpecialLookSetter::_renderers)
        .Field("_zombieParts", &SpecialLookSetter::_zombieParts)
        .Field("_robotParts", &SpecialLookSetter::_robotParts)
        .Field("_superheroParts", &SpecialLookSetter::_superheroParts);
}

void SpecialLookSetter::Awake() {
    // Without a settings store nothing is painted or switched, and `look_` stays at Zombie.
    if (const auto* store = engine().FindSubsystem<engine::SettingsStore>()) {
        SetLook(ChosenSpecialCharacterLook(*store));
    }
}

void SpecialLookSetter::SetLook(SpecialCharacterLook look) {
    // Kept before the material check, so the corpse follows the look even when the body material
    // is missing.
    look_ = look;
    const auto index = static_cast<std::size_t>(look);
    if (index < _materials.size()) {
        for (const auto& renderer : _renderers) {
            if (renderer) {
                renderer->SetMaterial(_materials[index]);
            }
        }
    } else {
        engine().ReportContentError(transform().Path() +
                                    ": SpecialLookSetter has no material "
                                    "for look " +
                                    std::to_string(index));
    }
    // All three lists are set each time, so going from Robot to Superhero hides the robot parts as
    // well as showing the others. An object in two lists follows the later call.
    ShowParts(_zombieParts, look == SpecialCharacterLook::Zombie);
    ShowParts(_robotParts, look == SpecialCharacterLook::Robot);
    ShowParts(_superheroParts, look == SpecialCharacterLook::Superhero);
}

void SpecialLookSetter::DressRagdoll(engine::GameObject& ragdoll) const {
    const auto index = static_cast<std::size_t>(look_);
    // With two entries, Superhero (index 2) has none and the corpse stays as it is. Unlike in
    // SetLook, this is not reported.
    if (index >= _ragdollMaterials.size() || !_ragdollMaterials[index]) {
        return;
    }
    for (engine::MeshRenderer* renderer :
         ragdoll.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->SetMaterial(_ragdollMaterials[index]);
    }
}

} // namespace game
