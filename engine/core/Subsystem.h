#pragma once

namespace engine {

class Scene;

// An engine module with its own steps in the frame (physics, navigation, audio, UI, drawing).
// The engine runs each step of every subsystem in the order the subsystems were added.
class Subsystem {
public:
    virtual ~Subsystem() = default;

    // Frame step 1: gather this frame's input and route it.
    virtual void GatherInput() {}
    // Frame step 2: advance simulation by the frame's scaled time.
    virtual void StepPhysics(float /*scaledDelta*/) {}
    // After the components' Update and the due delayed calls (navigation, animation, audio).
    virtual void AfterUpdate(float /*scaledDelta*/) {}
    // After LateUpdate, before the end of the frame.
    virtual void AfterLateUpdate() {}
    // Frame step 7, windowed only.
    virtual void Draw() {}

    // A scene finished loading and its objects are awake.
    virtual void OnSceneLoaded(Scene&) {}
    // A scene is about to be unloaded; its objects still exist.
    virtual void OnSceneUnloading(Scene&) {}
};

} // namespace engine
