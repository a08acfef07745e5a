#include "engine/platform/HeadlessShell.h"

#include "engine/core/Engine.h"

namespace engine {

long RunHeadless(Engine& engine, const HeadlessOptions& options) {
    long frame = 0;
    while (!engine.QuitRequested() && (!options.frames || frame < *options.frames)) {
        if (options.script != nullptr && options.verbs != nullptr) {
            for (const ScriptEvent* event : options.script->EventsAt(static_cast<int>(frame))) {
                options.verbs->Run(*event);
            }
        }
        if (engine.QuitRequested()) {
            break;
        }
        engine.Step(options.dt);
        ++frame;
    }
    return frame;
}

} // namespace engine
