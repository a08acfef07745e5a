#include "support/TestWorld.h"

#include "engine/content/AssetFiles.h"
#include "engine/content/ContentModule.h"
#include "engine/platform/SettingsStore.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / ("riotyard-test-" + std::to_string(entropy()));
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code error;
    fs::remove_all(path_, error);
}

fs::path TempDir::Write(const std::string& relativePath, const std::string& text) const {
    const fs::path file = path_ / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

fs::path GameAssetsDir() {
    if (const char* dir = std::getenv("RY_ASSETS_DIR"); dir != nullptr) {
        return dir;
    }
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

TestWorld::TestWorld(TestWorldOptions options) {
    engine::EngineConfig config;
    config.assetsDir = options.assetsDir.empty() ? GameAssetsDir() : options.assetsDir;
    config.dataDir = options.dataDir;
    config.seed = options.seed;
    config.headless = true;
    config.editor = options.editor;
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    log_ = &engine_->log().Capture();
    engine::InstallContent(*engine_);
    engine::InstallSettingsStore(*engine_);
    if (options.install) {
        options.install(*engine_);
    }
    engine_->scenes().CreateScene("Test");
}

engine::GameObject& TestWorld::Create(std::string name, engine::Vec3 position) {
    engine::GameObject& object = engine_->CreateObject(std::move(name));
    object.transform().SetPosition(position);
    return object;
}

void TestWorld::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        engine_->Step(dt);
    }
}

void TestWorld::StepSeconds(float seconds, float dt) {
    Step(static_cast<int>(std::ceil(seconds / dt - 1e-4f)), dt);
}

} // namespace testing_support
