#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationSystem;

// A component that the animation system moves on once per frame, after Update and the delayed
// calls, and whose clips call methods by name on its object.
class AnimatedComponent : public Component {
public:
    AnimatedComponent() = default;
    AnimatedComponent(const AnimatedComponent&) = delete;
    AnimatedComponent& operator=(const AnimatedComponent&) = delete;
    ~AnimatedComponent() override;

    // Advances by the frame's scaled time, poses the object and fires the events passed.
    virtual void Advance(float scaledDelta) = 0;

    // Joins and leaves the animation system's list; the hooks below are for subclasses.
    void OnEnable() final;
    void OnDisable() final;

protected:
    virtual void StartAnimating() {}
    virtual void StopAnimating() {}

    // Calls each event's method on every component of this object that has one of that name,
    // after the whole pose is written. Stops when a call deactivates this component.
    void FireEvents(std::vector<ClipEvent>& events);
    // Writes `line` to the log the first time `key` comes up for this component, so a content
    // mistake shows once instead of every frame.
    void LogOnce(std::string_view key, const std::string& line);

private:
    friend class AnimationSystem;

    std::set<std::string, std::less<>> logged_;
    // The animation system's bookkeeping while the component is enabled.
    AnimationSystem* animation_ = nullptr;
    // Order of first enabling; the system advances components in this order.
    std::uint64_t animationOrder_ = 0;
};

} // namespace engine
