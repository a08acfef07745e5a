/*
 * Instantiates one character template at a time and changes its look, weapon or clip from an
 * on-screen panel. Start and NextObject both go through Show, which replaces the previous
 * character, switches off its active behaviour with KeepStill and applies the current costume. The
 * Next methods each advance a wrapping index and push the new value to the shown character if it
 * has the matching component. OnGui calls those same methods, which are also registered by name.
 */
#include "game/services/CharacterPreview.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/ui/ImmediateGui.h"
#include "game/model/WeaponType.h"
#include "game/services/ScreenShotMaker.h"
#include "game/stickman/StickmanWeaponsView.h"
#include "game/stickman/TeamMaterialSetter.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// Components that only draw or pose a character.
constexpr std::array<std::string_view, 7> kStillComponents{
    "MeshRenderer",       "ClipPlayer",          "ObjectGroup", "ObjectGroupController",
    "TeamMaterialSetter", "StickmanWeaponsView", "Animator"};
// Button labels indexed by costume_, the same number that goes to SetTeam; the array's size sets
// where NextCostume wraps. As costume_ starts at 1, the first label is "SWAT".
constexpr std::array<std::string_view, 3> kCostumes{"Special", "SWAT", "PRIS"};

// Gives null both when no character is shown and when it lacks the component, so callers need a
// single test.
template <class T>
T* InChildren(const engine::Handle<engine::GameObject>& object) {
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

} // namespace

void CharacterPreview::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<CharacterPreview>("CharacterPreview")
        .Field("_templates", &CharacterPreview::_templates)
        .Field("_stand", &CharacterPreview::_stand)
        .Method("NextObject", &CharacterPreview::NextObject)
        .Method("NextCostume", &CharacterPreview::NextCostume)
        .Method("NextWeapon", &CharacterPreview::NextWeapon)
        .Method("NextAnimation", &CharacterPreview::NextAnimation);
}

void CharacterPreview::Start() {
    if (!_templates.empty()) {
        Show(0);
    }
}

// The index must lie within _templates: Start checks for an empty list and NextObject wraps, so
// Show does not check again.
void CharacterPreview::Show(std::size_t index) {
    if (engine::GameObject* old = shown_.Get()) {
        engine().Destroy(*old);
    }
    template_ = index;
    const engine::Transform& stand = _stand ? _stand->transform() : transform();
    engine::GameObject* character = engine().GetSubsystem<engine::Resources>().Instantiate(
        _templates[index], stand.Position(), stand.Rotation());
    shown_ = character;
    // The clip choice belonged to the previous character, so it starts afresh; an empty clip_
    // makes the panel say "default".
    clip_.clear();
    clipIndex_ = 0;
    if (character == nullptr) {
        // template_ has already moved by now, so after a failed instantiation the next press goes
        // on to the following template.
        return;
    }
    KeepStill(*character);
    // costume_ outlives the character, so the chosen look carries over to the next template.
    if (auto* looks = character->GetComponent<TeamMaterialSetter>()) {
        looks->SetTeam(costume_);
    }
}

// Visits the character and all its descendants with an explicit stack and disables each component
// whose registered type name is not in kStillComponents. A new type that draws or poses must be
// added to that list, or it will be switched off here.
void CharacterPreview::KeepStill(engine::GameObject& character) {
    const auto& registry = engine().GetSubsystem<engine::ComponentRegistry>();
    const auto keep = [&registry](const engine::Component& component) {
        const std::string type = registry.TypeNameOf(component);
        return std::find(kStillComponents.begin(), kStillComponents.end(), type) !=
               kStillComponents.end();
    };
    std::vector<engine::GameObject*> pending{&character};
    while (!pending.empty()) {
        engine::GameObject* object = pending.back();
        pending.pop_back();
        for (const auto& component : object->Components()) {
            if (!keep(*component)) {
                component->SetEnabled(false);
            }
        }
        for (engine::Transform* child : object->transform().Children()) {
            pending.push_back(&child->gameObject());
        }
    }
}

void CharacterPreview::NextObject() {
    if (!_templates.empty()) {
        // With three templates, index 2 leads to (2 + 1) % 3 = 0, back to the first.
        Show((template_ + 1) % _templates.size());
    }
}

void CharacterPreview::NextCostume() {
    costume_ = (costume_ + 1) % static_cast<int>(kCostumes.size());
    if (auto* looks = shown_ ? shown_->GetComponent<TeamMaterialSetter>() : nullptr) {
        looks->SetTeam(costume_);
    }
}

void CharacterPreview::NextWeapon() {
    constexpr auto& weapons = engine::EnumNames<WeaponType>::kNames;
    // The wrap follows the list of enum names, so the cast below relies on WeaponType values
    // running from zero in the order of those names.
    weapon_ = (weapon_ + 1) % weapons.size();
    if (auto* view = InChildren<StickmanWeaponsView>(shown_)) {
        view->SetWeapon(static_cast<WeaponType>(weapon_));
    }
}

void CharacterPreview::NextAnimation() {
    auto* player = InChildren<engine::ClipPlayer>(shown_);
    if (player == nullptr) {
        return;
    }
    // Asked for at each press, because the names depend on the character shown.
    const std::vector<std::string> clips = player->ClipNames();
    if (clips.empty()) {
        return;
    }
    // The index advances before use: after a new character the first press plays clips[1], or
    // clips[0] when there is just one.
    clipIndex_ = (clipIndex_ + 1) % clips.size();
    clip_ = clips[clipIndex_];
    player->Play(clip_);
}

void CharacterPreview::OnGui(engine::ImmediateGui& gui) {
    const auto row = [](int i) {
        // Row 2 starts at 10 + 34 * 2 = 78 and is 30 high, which leaves a gap of 4 before row 3.
        return engine::Rect{kLeft, kTop + kRowHeight * static_cast<float>(i), kWidth,
                            kRowHeight - 4.0f};
    };
    // Both labels are read before any button is handled, so a click shows in them on the next
    // call. The dash avoids indexing an empty list.
    const std::string object = _templates.empty() ? "-" : _templates[template_];
    const std::string weapon(engine::EnumNames<WeaponType>::kNames[weapon_]);
    if (gui.Button(row(0), "Object: " + object)) {
        NextObject();
    }
    if (gui.Button(row(1),
                   "Costume: " + std::string(kCostumes[static_cast<std::size_t>(costume_)]))) {
        NextCostume();
    }
    if (gui.Button(row(2), "Weapon: " + weapon)) {
        NextWeapon();
    }
    if (gui.Button(row(3), "Animation: " + (clip_.empty() ? std::string("default") : clip_))) {
        NextAnimation();
    }
    if (gui.Button(row(4), "Screenshot")) {
        ScreenShotMaker::CaptureScreenshot();
    }
}

} // namespace game
