/*
 * Holds one requested scene name: the first Update after a request marks the cover as drawn, the
 * next one starts the load.
 */
#include "game/ui/CoveredSceneLoad.h"

#include "engine/core/Engine.h"

namespace game {

void CoveredSceneLoad::Request(std::string scene) {
    scene_ = std::move(scene);
    coverDrawn_ = false;
}

void CoveredSceneLoad::Update(engine::Engine& engine) {
    if (scene_.empty()) {
        return;
    }
    if (!coverDrawn_) {
        coverDrawn_ = true;
        return;
    }
    engine.scenes().LoadScene(std::move(scene_));
    // A moved-from string has no defined content, and Pending tests this one for emptiness.
    scene_.clear();
}

} // namespace game
