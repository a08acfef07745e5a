#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A component that the animation system moves on once per frame, after Update and the delayed
// calls, and whose clips call methods by name on its object.
class AnimatedComponent : public Component {
public:
    // Advances by the frame's scaled time, poses the object and fires the events passed.
    virtual void Advance(float scaledDelta) = 0;

protected:
    // Calls each event's method on every component of this object that has one of that name,
    // after the whole pose is written. Stops when a call deactivates this component.
    void FireEvents(std::vector<ClipEvent>& events);
    // Writes `line` to the log the first time `key` comes up for this component, so a content
    // mistake shows once instead of every frame.
    void LogOnce(std::string_view key, const std::string& line);

private:
    std::set<std::string, std::less<>> logged_;
};

} // namespace engine
