/*
 * Drives the engine frame by frame from a script instead of a window. Time steps are collected up
 * front; each frame then picks its step, records it, runs its events and advances the engine. The
 * frame counter links script, recorder and loop.
 */
#include "engine/platform/HeadlessShell.h"

#include "engine/core/Engine.h"
#include "engine/input/InputRecorder.h"

#include <charconv>
#include <map>

namespace engine {

namespace {

// The time steps a script sets, by the frame they begin on.
std::map<long, float> FrameTimes(const InputScript* script) {
    std::map<long, float> steps;
    if (script == nullptr) {
        return steps;
    }
    for (const ScriptEvent& event : script->Events()) {
        if (event.verb == kFrameTimeVerb && !event.args.empty()) {
            float seconds = 0.0f;
            const std::string& text = event.args[0];
            std::from_chars(text.data(), text.data() + text.size(), seconds);
            // Text that does not parse leaves zero, so it is ignored like a zero or negative step.
            if (seconds > 0.0f) {
                // The last valid event on a frame wins.
                steps[event.frame] = seconds;
            }
        }
    }
    return steps;
}

} // namespace

long RunHeadless(Engine& engine, const HeadlessOptions& options) {
    const std::map<long, float> frameTimes = FrameTimes(options.script);
    float dt = options.dt;
    long frame = 0;
    while (!engine.QuitRequested() && (!options.frames || frame < *options.frames)) {
        if (const auto step = frameTimes.find(frame); step != frameTimes.end()) {
            // The new step stays in force until a later entry replaces it.
            dt = step->second;
        }
        if (options.recorder != nullptr) {
            options.recorder->BeginFrame(frame);
            options.recorder->RecordFrameTime(dt);
        }
        if (options.script != nullptr && options.verbs != nullptr) {
            for (const ScriptEvent* event : options.script->EventsAt(static_cast<int>(frame))) {
                if (options.recorder != nullptr) {
                    options.recorder->RunScripted(*event, *options.verbs);
                } else {
                    options.verbs->Run(*event);
                }
            }
        }
        // An event may have asked to quit; that frame is neither stepped nor counted.
        if (engine.QuitRequested()) {
            break;
        }
        engine.Step(dt);
        ++frame;
    }
    if (options.recorder != nullptr) {
        options.recorder->Finish(frame);
    }
    return frame;
}

} // namespace engine
