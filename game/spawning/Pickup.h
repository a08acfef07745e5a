#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace game {

class PickupSpawner;

// Something the player collects by walking into its trigger. Whatever enters uses the pickup
// up as far as its spawner is concerned: the spawner starts waiting for the next one.
class Pickup : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) final;

protected:
    // The player walked in; `other` belongs to the object tagged "Player".
    virtual void OnPlayerEnter() = 0;
    // After the spawner was told; the health pack hides itself here.
    virtual void AfterEnter() {}

    // The collection effect, half a unit above the pickup.
    void SpawnCollectEffect() const;
    // A special character cannot use this kind: it is shown a hint and the pickup stays.
    static void ShowSpecialCharacterTip();

private:
    // The spawner this pickup was put out by: the parent's, if it has one.
    PickupSpawner* ParentSpawner() const;
};

} // namespace game
