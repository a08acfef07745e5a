#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"

#include <vector>

namespace engine {
class ComponentRegistry;
class Renderer;
} // namespace engine

namespace game {

// One eyelid that plays a blink as a short image sequence on its renderer, and is invisible
// between blinks. BlinksImageSequenceController says when.
class BlinkImageSequenceEye final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Shows the first image and starts stepping through the sequence.
    void Play();
    // Hides the eyelid and rewinds; the frame step no longer runs.
    void Stop();

    void Awake() override;
    void Start() override;
    void Update() override;

    int ImageIndex() const { return imageIndex_; }

private:
    void ShowImage(int index);

    std::vector<engine::TextureRef> _eyeAnimationSequence;
    float _timePerFrame = 0.3f;
    engine::Handle<engine::Renderer> renderer_;
    int imageIndex_ = 0;
    // Deliberately kept across Play and Stop: only advancing an image resets it.
    float frameTimer_ = 0.0f;
};

} // namespace game
