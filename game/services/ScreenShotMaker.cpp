/*
 * Saves a numbered screenshot on request, provided the engine runs in editor mode, enough scene
 * time has passed since the last one and a data folder is set. The counter and the last capture
 * time live in GameServices, not in the component, so the static capture call needs no instance.
 */
#include "game/services/ScreenShotMaker.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/ScreenCapture.h"
#include "game/model/GameModel.h"
#include "game/services/GameServices.h"

#include <string>

namespace game {

void ScreenShotMaker::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<ScreenShotMaker>("ScreenShotMaker");
}

void ScreenShotMaker::CaptureScreenshot() {
    engine::Engine& engine = GameModel::BoundEngine();
    if (!engine.config().editor) {
        return;
    }
    GameServices::ScreenshotState& state = GameServices::Of(engine).Screenshots();
    const float now = engine.time().SceneTime();
    if (now - state.lastTime <= kMinInterval) {
        return;
    }
    if (engine.config().dataDir.empty()) {
        engine.log().Write("screenshot: this run keeps no data folder to save it in");
        return;
    }
    const std::string path =
        engine.config().dataDir.string() + "/Screens" + std::to_string(state.counter) + ".png";
    engine.log().Write(path);
    engine.GetSubsystem<engine::ScreenCapture>().Request(path);
    // Number and time advance together after a request, so a refused call uses up neither.
    state.counter += 1;
    state.lastTime = now;
}

} // namespace game
