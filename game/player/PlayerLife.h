#pragma once

namespace engine {
class Camera;
class Component;
} // namespace engine

namespace game {

class StickmanSounds;

// How both player characters take a damage report and how their life ends.
namespace PlayerLife {

// The core of a GameModel::PlayerDamaged handler: attacks (not starving) play a hurt sound.
// True when the character must die now, health having fallen below zero; a report later in
// the frame of death finds the character already gone and changes nothing.
bool TakeDamageReport(const engine::Component& character, StickmanSounds* sounds, bool fromEnemy);

// After the ragdoll has taken the character's place: the "Died" line, the camera left behind
// in the scene (re-parented to the character's parent, keeping its world position), the game
// over and the character's removal.
void EndLife(engine::Component& character, engine::Camera* camera);

} // namespace PlayerLife

} // namespace game
