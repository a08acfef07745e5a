#pragma once

#include "engine/input/InputScript.h"

#include <optional>

namespace engine {

class Engine;
class InputRecorder;

struct HeadlessOptions {
    float dt = 1.0f / 60.0f;
    // Stop after this many frames; none runs until the game quits.
    std::optional<long> frames;
    const InputScript* script = nullptr;
    const ScriptVerbs* verbs = nullptr;
    // Writes the run's input as a script that replays it; null records nothing.
    InputRecorder* recorder = nullptr;
};

// Runs the engine without a window at a fixed time step, feeding the input script's events
// at the start of their frames. A script's "frame-time" events change the step from their frame
// on, so a recording of a windowed run replays frame for frame. Returns the number of frames run.
long RunHeadless(Engine& engine, const HeadlessOptions& options);

} // namespace engine
