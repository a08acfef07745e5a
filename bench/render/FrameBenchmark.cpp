// Frame time of an arena with 30 stickmen of 15 primitives each and a full HUD at 1280 × 720,
// drawn by the real renderer through SDL's offscreen driver (software GL, no display needed).
#include "bench/support/PeakMemory.h"
#include "bench/support/ScratchFolder.h"
#include "engine/content/ContentModule.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UiModule.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <epoxy/gl.h>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int kStickmen = 30;

// Fifteen body parts of a stickman: name, shape, position, scale.
constexpr const char* kBody = R"(
 {"name": "Head", "position": [0, 1.75, 0], "scale": 0.3, "components": [{"type": "MeshRenderer", "mesh": "Sphere", "material": "Bench/Skin"}]},
 {"name": "Torso", "position": [0, 1.2, 0], "scale": [0.3, 0.3, 0.3], "components": [{"type": "MeshRenderer", "mesh": "Capsule", "material": "%TEAM%"}]},
 {"name": "ArmL", "position": [-0.3, 1.3, 0], "scale": [0.1, 0.2, 0.1], "components": [{"type": "MeshRenderer", "mesh": "Capsule", "material": "%TEAM%"}]},
 {"name": "ArmR", "position": [0.3, 1.3, 0], "scale": [0.1, 0.2, 0.1], "components": [{"type": "MeshRenderer", "mesh": "Capsule", "material": "%TEAM%"}]},
 {"name": "ForearmL", "position": [-0.3, 0.95, 0.1], "scale": [0.09, 0.18, 0.09], "components": [{"type": "MeshRenderer", "mesh": "Capsule", "material": "Bench/Skin"}]},
 {"name": "ForearmR", "position": [0.3, 0.95, 0.1], "scale": [0.09, 0.18, 0.09], "components": [{"type": "MeshRenderer", "mesh": "Capsule", "material": "Bench/Skin"}]},
 {"name": "HandL", "position": [-0.3, 0.75, 0.15], "scale": 0.1, "components": [{"type": "MeshRenderer", "mesh": "Sphere", "material": "Bench/Skin"}]},
 {"name": "HandR", "position": [0.3, 0.75, 0.15], "scale": 0.1, "components": [{"type": "MeshRenderer", "mesh": "Sphere", "material": "Bench/Skin"}]},
 {"name": "ThighL", "position": [-0.12, 0.7, 0], "scale": [0.11, 0.2, 0.11], "components": [{"type": "MeshRenderer", "mesh": "Capsule", "material": "Bench/Trousers"}]},
 {"name": "ThighR", "position": [0.12, 0.7, 0], "scale": [0.11, 0.2, 0.11], "components": [{"type": "MeshRenderer", "mesh": "Capsule", "material": "Bench/Trousers"}]},
 {"name": "ShinL", "position": [-0.12, 0.3, 0], "scale": [0.1, 0.2, 0.1], "components": [{"type": "MeshRenderer", "mesh": "Capsule", "material": "Bench/Trousers"}]},
 {"name": "ShinR", "position": [0.12, 0.3, 0], "scale": [0.1, 0.2, 0.1], "components": [{"type": "MeshRenderer", "mesh": "Capsule", "material": "Bench/Trousers"}]},
 {"name": "FootL", "position": [-0.12, 0.05, 0.08], "scale": [0.12, 0.08, 0.25], "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "Bench/Trousers"}]},
 {"name": "FootR", "position": [0.12, 0.05, 0.08], "scale": [0.12, 0.08, 0.25], "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "Bench/Trousers"}]},
 {"name": "Gun", "position": [0.3, 0.8, 0.45], "scale": [0.06, 0.1, 0.6], "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "Bench/Metal"}]}
)";

// Replaces every occurrence. The search resumes behind the inserted text, so a replacement that
// contains the pattern is not expanded again. The pattern must not be empty, since an empty one
// matches everywhere and the loop would never end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Writes the scene as JSON text piece by piece. The first literal leaves the "objects" list open,
// so every object added after it starts with a comma, and the last literal closes what is still
// open.
std::string ArenaScene() {
    std::ostringstream s;
    s << R"({"settings": {"render": {"fog": {"start": 40, "end": 90}}}, "objects": [
      {"name": "Camera", "tag": "MainCamera", "position": [0, 14, -26], "rotation": [28, 0, 0],
       "components": [{"type": "Camera"}]},
      {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]},
      {"name": "Ground", "scale": 6, "components": [{"type": "MeshRenderer", "mesh": "Plane", "material": "Bench/Sand"}]})";
    // Ten blocks stand on each of four sides. i % 4 picks the side and i / 4 * 4 gives the four
    // blocks of a round the same step along it, 5.8 units per round from -28 to 24.2. For i = 6
    // the side is 2 and along is -28 + 1.45 * 4 = -22.2, so the block is at x = -22.2, z = -29.
    for (int i = 0; i < 40; ++i) {
        const int side = i % 4;
        const float along = -28.0f + 1.45f * static_cast<float>(i / 4 * 4 % 40);
        const float x = side < 2 ? (side == 0 ? -29.0f : 29.0f) : along;
        const float z = side < 2 ? along : (side == 2 ? -29.0f : 29.0f);
        s << R"(, {"name": "Wall", "position": [)" << x << ", 1.5, " << z
          << R"(], "scale": [2, 3, 2], "components": [{"type": "MeshRenderer", "mesh": "Box", "material": "Bench/Concrete"}]})";
    }
    // Six columns and five rows, 6 units apart: x runs from -15 to 15 and z from -10 to 14. Teams
    // alternate by index, and every third stickman has its muzzle flash emitting, 10 of the 30.
    for (int i = 0; i < kStickmen; ++i) {
        const std::string team = i % 2 == 0 ? "Bench/Swat" : "Bench/Prisoner";
        // kBody is a bare comma-separated list without brackets, so it fits between the opening
        // bracket here and the muzzle object that follows with its own comma.
        s << R"(, {"name": "Stickman", "position": [)" << (i % 6) * 6 - 15 << ", 0, "
          << (i / 6) * 6 - 10 << "], \"children\": [" << Replace(kBody, "%TEAM%", team)
          << R"(, {"name": "Muzzle", "position": [0.3, 0.8, 0.8], "components": [{"type": "ParticleEmitter", "effect": "MuzzleFlash", "emitting": )"
          << (i % 3 == 0 ? "true" : "false") << "}]}]}";
    }
    s << R"(, {"name": "Canvas", "components": [{"type": "UiCanvas", "referenceResolution": [1280, 720]}], "children": [)";
    // Twelve bars go down from the top left and twelve labels from the top right. Bars are 18 high
    // at a pitch of 26, labels 30 high at a pitch of 34, so neighbours do not overlap. Each label
    // ends in a different number, 10 to 21, so no two texts are equal.
    for (int i = 0; i < 12; ++i) {
        s << (i == 0 ? "" : ",")
          << R"({"name": "Bar", "components": [{"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [220, 18], "offset": [20, )"
          << -20 - 26 * i << R"(]}, {"type": "UiImage", "color": [0.8, 0.1, 0.1, 0.8]}]})";
        s << R"(, {"name": "Label", "components": [{"type": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "size": [300, 30], "offset": [-20, )"
          << -20 - 34 * i << R"(]}, {"type": "UiLabel", "text": "SWAT 12 : 9 PRIS  03:)" << 10 + i
          << R"(", "fontSize": 24, "color": [1, 1, 1], "alignment": "UpperRight"}]})";
    }
    // Closes the canvas's children, the canvas, the object list and the document, in that order.
    s << "]}]}";
    return s.str();
}

// File names must match what the scene refers to: material "Bench/Skin" is
// Materials/Bench/Skin.json and effect "MuzzleFlash" is Particles/MuzzleFlash.json. A new material
// in the scene needs an entry in the table below.
void WriteContent(const bench_support::ScratchFolder& assets) {
    assets.Add("Scenes/Arena.json", ArenaScene());
    // The game's muzzle flash.
    assets.Add("Particles/MuzzleFlash.json",
               R"({"rate": 60, "burst": 6, "lifetime": [0.04, 0.08], "speed": [1, 3],
                   "spread": 15, "startSize": 0.25, "endSize": 0.08,
                   "startColor": [1, 0.95, 0.7, 1], "endColor": [1, 0.5, 0.1, 0],
                   "blend": "Additive"})");
    const std::pair<const char*, const char*> materials[] = {
        {"Skin", "[0.95, 0.8, 0.65]"},     {"Swat", "[0.15, 0.3, 0.8]"},
        {"Prisoner", "[0.85, 0.2, 0.1]"},  {"Trousers", "[0.2, 0.2, 0.25]"},
        {"Metal", "[0.3, 0.3, 0.3]"},      {"Sand", "[0.8, 0.72, 0.5]"},
        {"Concrete", "[0.55, 0.55, 0.55]"}};
    for (const auto& [name, color] : materials) {
        assets.Add(std::string("Materials/Bench/") + name + ".json",
                   std::string(R"({"color": )") + color + "}");
    }
}

void BM_ArenaFrame(benchmark::State& state) {
    // Must be set before the window is opened, because SDL reads it when its video subsystem
    // starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Declared before the engine so that it is destroyed after it; the folder exists for as long
    // as the engine may read from it.
    const bench_support::ScratchFolder assets;
    WriteContent(assets);
    engine::EngineConfig config;
    config.assetsDir = assets.Root();
    config.headless = false;
    engine::Engine engine(std::move(config));
    engine::InstallContent(engine);
    engine::InstallInput(engine);
    engine::InstallUi(engine);
    engine::InstallRender(engine);

    std::string error;
    auto window = engine::SdlWindow::Open({"bench", {{1280, 720}, false, false}}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Content errors count as failure even when the scene loads, since a frame with parts left out
    // would give a time that looks too good.
    if (!engine.scenes().LoadSceneNow("Arena") || engine.ContentErrorCount() != 0) {
        state.SkipWithError("the arena scene does not load");
        return;
    }
    engine.GetSubsystem<engine::RenderSystem>().SetViewportSize({1280, 720});
    // Declared after the engine and the window, so it is destroyed before both.
    engine::gl::GlRenderer renderer(engine);

    using Clock = std::chrono::steady_clock;
    // Sums over all iterations; only their ratio is reported, so they need no division by the
    // iteration count.
    double drawSeconds = 0.0;
    double totalSeconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // A fixed time step keeps the simulated work independent of how long a frame takes to
        // draw.
        engine.Step(1.0f / 60.0f);
        const auto drawStart = Clock::now();
        renderer.Render(window->DrawableSize());
        glFinish(); // software GL draws lazily; count the pixels, not just the calls
        // Taken before the swap, so neither sum includes it, while the frame time the benchmark
        // library reports does.
        const auto end = Clock::now();
        window->Swap();
        drawSeconds += std::chrono::duration<double>(end - drawStart).count();
        totalSeconds += std::chrono::duration<double>(end - start).count();
    }
    // Drawing as a fraction of step plus drawing: 12 ms of drawing in a 16 ms frame gives 0.75.
    state.counters["draw_share"] = drawSeconds / totalSeconds;
    state.counters["scene_draws"] = renderer.Stats().sceneDraws;
    state.counters["ui_batches"] = renderer.Stats().uiBatches;
    // The peak belongs to the whole process and never falls, so a later repetition also carries
    // the peak of earlier ones.
    state.counters["peak_MB"] = static_cast<double>(bench_support::PeakMemoryKb()) / 1024.0;
}

// The iteration count grows until a run lasts about two seconds; five repetitions let the library
// report mean, median and spread.
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(5);

} // namespace
