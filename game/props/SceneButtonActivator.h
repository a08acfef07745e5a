#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// What a floor button sets off. The base does nothing; a level's gates and the like override
// the steps they need.
class SceneButtonActivator : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // The button was pressed.
    virtual void OnPress() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}

    void Start() final { OnStart(); }
    void Update() final { OnUpdate(); }
};

} // namespace game
