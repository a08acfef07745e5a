#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
class UiLabel;
} // namespace engine

namespace game {

// Fills the game-over panel each time it is shown: time survived, best time, the levels offer
// and the new-record badge.
class GameOverUI final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void OnEnable() override;

private:
    engine::Handle<engine::UiLabel> _secondsAmountText;
    engine::Handle<engine::UiLabel> _highScoreText;
    engine::Handle<engine::GameObject> _newRecordText;
    engine::Handle<engine::UiLabel> _playLevelsText;
};

} // namespace game
