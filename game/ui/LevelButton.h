#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// One button of the menu's level list. Levels beyond the highest unlocked one are greyed out and
// do nothing; the highest unlocked one, the level to play next, is green.
class LevelButton final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Start() override;

private:
    int _levelIndex = 1;
};

} // namespace game
