#pragma once

#include "app/Modules.h"
#include "engine/core/Engine.h"

#include <memory>

namespace bench_support {

// A headless engine with every module of the game, reading the game's content (the benchmark's
// build gives its folder as RY_BENCH_ASSETS_DIR), seeded so runs repeat.
inline std::unique_ptr<engine::Engine> MakeGameEngine() {
    engine::EngineConfig config;
    config.assetsDir = RY_BENCH_ASSETS_DIR;
    config.seed = 1;
    auto engine = std::make_unique<engine::Engine>(std::move(config));
    app::InstallServices(*engine);
    app::InstallModules(*engine);
    return engine;
}

} // namespace bench_support
