#pragma once

#include <cstdint>

namespace engine {

// Frame timing. Scaled values stand still while the time scale is 0 (the game is paused).
class Time {
public:
    // Advances one frame of `unscaledDelta` seconds of real (or, headless, simulated) time.
    void BeginFrame(float unscaledDelta);
    // A scene was loaded: scene time starts again from 0.
    void ResetSceneTime() { sceneTime_ = 0.0; }

    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDelta_; }
    // Scaled seconds since the current scene was loaded.
    float SceneTime() const { return static_cast<float>(sceneTime_); }
    // Scaled seconds since the engine started.
    double GameTime() const { return gameTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    // Milliseconds since the engine started: wall time when windowed, simulated when headless.
    std::uint64_t TickCount() const { return static_cast<std::uint64_t>(unscaledTime_ * 1000.0); }
    std::uint64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

private:
    float timeScale_ = 1.0f;
    float deltaTime_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    double sceneTime_ = 0.0;
    double gameTime_ = 0.0;
    double unscaledTime_ = 0.0;
    std::uint64_t frameCount_ = 0;
};

} // namespace engine
