#pragma once

namespace engine {
class SettingsStore;
}

namespace game {

// How the special character looks. The three play alike (the game model knows only team 0);
// the side-selection button the player pressed picks the look, kept in the settings store so it
// reaches the match and the next start.
enum class SpecialCharacterLook { Zombie, Robot, Superhero };

SpecialCharacterLook ChosenSpecialCharacterLook(const engine::SettingsStore& store);
void ChooseSpecialCharacterLook(engine::SettingsStore& store, SpecialCharacterLook look);

} // namespace game
