#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// The HUD's touch-turn area: the player's stickman is spawned during play, so scene content
// cannot bind the area's press and release to it directly. Put on the area's button, this hands
// them to whichever stickman is the game model's player at that moment.
class TouchTurnArea final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Bound to the area's press and release; do nothing while there is no player.
    void OnBeginPressLR();
    void OnEndPressLR();

    void Start() override;
};

} // namespace game
