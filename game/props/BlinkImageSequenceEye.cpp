/*
 * Steps a renderer's texture through a list of images, with the component's enabled flag as the
 * playing state. Play enables component and renderer, Update advances the image, and running past
 * the last one calls Stop, which disables both.
 */
#include "game/props/BlinkImageSequenceEye.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace game {

void BlinkImageSequenceEye::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<BlinkImageSequenceEye>("BlinkImageSequenceEye")
        .Field("_eyeAnimationSequence", &BlinkImageSequenceEye::_eyeAnimationSequence)
        .Field("_timePerFrame", &BlinkImageSequenceEye::_timePerFrame)
        .Method("Play", &BlinkImageSequenceEye::Play)
        .Method("Stop", &BlinkImageSequenceEye::Stop);
}

void BlinkImageSequenceEye::Awake() {
    // Found before any Start, so a controller that starts first can already play the eye.
    renderer_ = engine::Handle<engine::Renderer>(GetComponent<engine::Renderer>());
}

void BlinkImageSequenceEye::Start() {
    Stop();
}

void BlinkImageSequenceEye::Stop() {
    SetEnabled(false);
    if (renderer_) {
        renderer_->SetEnabled(false);
    }
    imageIndex_ = 0;
}

void BlinkImageSequenceEye::Play() {
    imageIndex_ = 0;
    SetEnabled(true);
    if (renderer_) {
        renderer_->SetEnabled(true);
    }
    ShowImage(0);
}

void BlinkImageSequenceEye::Update() {
    frameTimer_ += engine().time().DeltaTime();
    if (frameTimer_ <= _timePerFrame) {
        return;
    }
    ++imageIndex_;
    if (imageIndex_ >= static_cast<int>(_eyeAnimationSequence.size())) {
        // Leaves the timer above the frame time, so the next Play moves on to image 1 at its first
        // Update.
        Stop();
        return;
    }
    // Drops the surplus instead of carrying it over, so a long frame advances one image and skips
    // none.
    frameTimer_ = 0.0f;
    ShowImage(imageIndex_);
}

void BlinkImageSequenceEye::ShowImage(int index) {
    // Play asks for image 0 even when the sequence is empty; the texture then stays unchanged.
    if (renderer_ && index < static_cast<int>(_eyeAnimationSequence.size())) {
        renderer_->OwnMaterial().mainTexture =
            _eyeAnimationSequence[static_cast<std::size_t>(index)];
    }
}

} // namespace game
