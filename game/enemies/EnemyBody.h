#pragma once

#include <string>

namespace engine {
class ClipPlayer;
class GameObject;
class NavMeshAgent;
class Transform;
} // namespace engine

// Small pieces of body handling that the zombie, the melee stickman and the spider share.
namespace game::EnemyBody {

// A uniform size for the enemy's body. The template's agent carries the body's origin at its
// height for size 1, so the agent's offset scales along and the feet stay on the ground.
void SetSize(engine::Transform& transform, engine::NavMeshAgent* agent, float size);
bool IsOnNavMesh(const engine::NavMeshAgent* agent);
// Stops the agent where the body stands; nothing off the navigation mesh.
void StandStill(engine::NavMeshAgent* agent, const engine::Transform& transform);
// Nothing without a clip player.
void Play(engine::ClipPlayer* clips, const std::string& clip);
bool IsPlayingAnyClip(const engine::ClipPlayer* clips);
// A corpse of the dead body's size that removes itself `seconds` after it was created.
void KeepCorpse(engine::GameObject& corpse, float size, float seconds);

} // namespace game::EnemyBody
