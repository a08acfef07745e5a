#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// A development tool that saves the screen as <data folder>/Screens<n>.png, numbered from 0 in
// each run; it works only when the game runs as inside the editor (--editor).
class ScreenShotMaker final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // At most one screenshot per this many seconds of scene time.
    static constexpr float kMinInterval = 0.1f;

    static void CaptureScreenshot();
};

} // namespace game
