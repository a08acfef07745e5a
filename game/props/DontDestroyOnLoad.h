#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// Marks its (root) object to survive every later scene load, as the background music does.
class DontDestroyOnLoad final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Start() override;
};

} // namespace game
