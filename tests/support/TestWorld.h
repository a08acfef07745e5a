#pragma once

#include "engine/core/Engine.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace testing_support {

// A scratch folder removed when the object goes.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();
    const std::filesystem::path& Path() const { return path_; }
    // Writes a file below the folder, creating folders on the way; returns its full path.
    std::filesystem::path Write(const std::string& relativePath, const std::string& text) const;

private:
    std::filesystem::path path_;
};

struct TestWorldOptions {
    // Content folder; empty uses the game's assets (RY_ASSETS_DIR).
    std::filesystem::path assetsDir;
    // Settings folder; empty keeps settings in memory.
    std::filesystem::path dataDir;
    std::uint32_t seed = 1;
    // Adds subsystems and registers component types before the first scene exists.
    std::function<void(engine::Engine&)> install;
    // Runs as inside the editor (--editor).
    bool editor = false;
};

// A headless engine with an empty scene "Test", stepped with a fixed time step.
class TestWorld {
public:
    explicit TestWorld(TestWorldOptions options = {});

    engine::Engine& engine() { return *engine_; }
    engine::CaptureSink& log() { return *log_; }
    engine::Scene& scene() { return *engine_->scenes().ActiveScene(); }

    engine::GameObject& Create(std::string name, engine::Vec3 position = engine::Vec3(0.0f));
    void Step(int frames = 1, float dt = kDefaultDt);
    void StepSeconds(float seconds, float dt = kDefaultDt);

    static constexpr float kDefaultDt = 1.0f / 60.0f;

private:
    std::unique_ptr<engine::Engine> engine_;
    engine::CaptureSink* log_ = nullptr;
};

// The game's assets folder, as the tests see it.
std::filesystem::path GameAssetsDir();

} // namespace testing_support
