/*
 * Keeps the chosen look in the settings store as an integer and turns it back into a look on
 * reading.
 */
#include "game/stickman/SpecialCharacterLook.h"

#include "game/model/StoredSetting.h"

namespace game {

namespace {
constexpr StoredSetting<int> kLook{"SPECIAL_CHARACTER_LOOK",
                                   static_cast<int>(SpecialCharacterLook::Zombie)};
} // namespace

SpecialCharacterLook ChosenSpecialCharacterLook(const engine::SettingsStore& store) {
    const int stored = kLook.Read(store);
    // The cast needs a number that names a look. These are 0, 1 and 2, so a stored 3 or -1 gives
    // Zombie.
    const bool known = stored >= static_cast<int>(SpecialCharacterLook::Zombie) &&
                       stored <= static_cast<int>(SpecialCharacterLook::Superhero);
    return known ? static_cast<SpecialCharacterLook>(stored) : SpecialCharacterLook::Zombie;
}

void ChooseSpecialCharacterLook(engine::SettingsStore& store, SpecialCharacterLook look) {
    kLook.Write(store, static_cast<int>(look));
}

} // namespace game
