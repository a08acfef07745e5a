/*
 * Helpers that resize a body, halt its agent, play its clips and time the removal of its corpse.
 * They keep no state of their own and work on the component pointers passed in. Apart from
 * SetSize, which skips the agent when there is none, the pointer helpers do nothing or return
 * false on null.
 */
#include "game/enemies/EnemyBody.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/props/DestroyAfterTime.h"

namespace game::EnemyBody {

void SetSize(engine::Transform& transform, engine::NavMeshAgent* agent, float size) {
    transform.SetLocalScale(engine::Vec3(size));
    if (agent != nullptr) {
        // This multiplies the offset already on the agent, so it is meant to run once per body. An
        // offset of 1 at size 1.2 becomes 1.2, and a second call would make it 1.44.
        agent->SetBaseOffset(agent->BaseOffset() * size);
    }
}

bool IsOnNavMesh(const engine::NavMeshAgent* agent) {
    return agent != nullptr && agent->IsOnNavMesh();
}

void StandStill(engine::NavMeshAgent* agent, const engine::Transform& transform) {
    if (IsOnNavMesh(agent)) {
        agent->SetDestination(transform.Position());
    }
}

void Play(engine::ClipPlayer* clips, const std::string& clip) {
    if (clips != nullptr) {
        clips->Play(clip);
    }
}

bool IsPlayingAnyClip(const engine::ClipPlayer* clips) {
    return clips != nullptr && clips->IsPlaying();
}

void KeepCorpse(engine::GameObject& corpse, float size, float seconds) {
    corpse.transform().SetLocalScale(engine::Vec3(size));
    // The template may bring its own timer; a second one would remove the corpse at the earlier
    // of the two times.
    auto* timer = corpse.GetComponent<DestroyAfterTime>();
    (timer != nullptr ? *timer : corpse.AddComponent<DestroyAfterTime>()).TimerMax = seconds;
}

} // namespace game::EnemyBody
