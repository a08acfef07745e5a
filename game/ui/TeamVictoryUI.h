#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// Runs the victory scene: announces the side with more points, or a draw, marks the match as
// finished so the next one starts at 0:0, and returns to the arena a few seconds later.
class TeamVictoryUI final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    static constexpr float kSecondsBeforeNextMatch = 4.0f;

    void Start() override;
    // Delayed call.
    void LoadSurvival();

private:
    engine::Handle<engine::GameObject> _textBlueWins;
    engine::Handle<engine::GameObject> _textRedWins;
    engine::Handle<engine::GameObject> _textDraw;
};

} // namespace game
