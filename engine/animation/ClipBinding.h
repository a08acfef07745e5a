#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

// A clip's curves tied to the objects they move below one animated object. The objects are
// looked up by path on first use; a path that names nothing is logged once and skipped. With
// mixing paths, only the curves of those objects and the objects below them are applied, so
// two players can share a clip and each move its own part of a body.
class ClipBinding {
public:
    explicit ClipBinding(AnimationClipRef clip)
        : clip_(std::move(clip)) {}

    const AnimationClip& Clip() const { return *clip_; }
    const AnimationClipRef& ClipRef() const { return clip_; }

    // Writes the clip's pose at `time` (seconds within the clip) below `root`. The mixing paths
    // are read when the binding is first applied.
    void Apply(GameObject& root, float time, std::span<const std::string> mixingPaths = {});

private:
    void Bind(GameObject& root, std::span<const std::string> mixingPaths);

    AnimationClipRef clip_;
    std::vector<Handle<GameObject>> targets_;
    bool bound_ = false;
};

} // namespace engine
