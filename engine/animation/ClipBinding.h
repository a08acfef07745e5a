#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace engine {

// A clip's curves tied to the objects they move below one animated object. The objects are
// looked up by path on first use; a path that names nothing is logged once and skipped.
class ClipBinding {
public:
    explicit ClipBinding(AnimationClipRef clip)
        : clip_(std::move(clip)) {}

    const AnimationClip& Clip() const { return *clip_; }
    const AnimationClipRef& ClipRef() const { return clip_; }

    // Writes the clip's pose at `time` (seconds within the clip) below `root`.
    void Apply(GameObject& root, float time);

private:
    void Bind(GameObject& root);

    AnimationClipRef clip_;
    std::vector<Handle<GameObject>> targets_;
    bool bound_ = false;
};

} // namespace engine
