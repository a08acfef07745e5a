#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

// Loads a scene one frame after it was asked for. Scene loads happen at the end of a frame,
// before it is drawn, so a loading cover shown with the request would never reach the screen;
// waiting one frame draws the cover first, and it stays up while the long load runs.
class CoveredSceneLoad {
public:
    void Request(std::string scene);
    // The owner calls this every frame.
    void Update(engine::Engine& engine);
    bool Pending() const { return !scene_.empty(); }

private:
    std::string scene_;
    bool coverDrawn_ = false;
};

} // namespace game
