/*
 * Plays named clips on an object without a state machine. The player holds one state per clip,
 * each with its own playhead and binding, and Play stops the others before starting the one asked
 * for. Every frame the playing states move on and pose the object, and the events they passed are
 * fired afterwards. Stopping a state rewinds it but does not touch the object, which keeps the
 * pose it was last given.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

ClipState::ClipState(std::string name, AnimationClipRef clip)
    : name_(std::move(name))
    , binding_(std::move(clip)) {}

float ClipState::NormalizedTime() const {
    // A clip of no length reports 0 here, whereas Animator reports 1 for such a state.
    return Length() > 0.0f ? Time() / Length() : 0.0f;
}

void ClipState::Start() {
    playing_ = true;
    playhead_.Restart();
}

void ClipState::Stop() {
    playing_ = false;
    playhead_.Restart();
}

void ClipState::Advance(GameObject& root, float delta, std::span<const std::string> mixingPaths,
                        std::vector<ClipEvent>& passed) {
    // Speed scales the step: 0.1 seconds at speed 2 moves the playhead by 0.2.
    playhead_.Advance(Clip(), delta * speed_, passed);
    // A clip that ends keeps its last pose on the object.
    binding_.Apply(root, playhead_.ClipTime(Clip()), mixingPaths);
    // The end is tested after posing, because Stop rewinds the playhead and the object would
    // otherwise get the first pose instead of the last.
    if (playhead_.AtEnd(Clip())) {
        Stop();
    }
}

void ClipPlayer::SetClips(std::vector<ClipEntry> clips) {
    states_.clear();
    for (ClipEntry& entry : clips) {
        // Entries whose clip is null are dropped, so Play treats their names as unknown. Of two
        // entries with the same name, the later one wins.
        if (entry.clip != nullptr) {
            AddClip(std::move(entry.name), std::move(entry.clip));
        }
    }
}

void ClipPlayer::AddClip(std::string name, AnimationClipRef clip) {
    // Replacing the contents in place keeps the clip's position in the list and leaves pointers
    // handed out by State pointing at a live object.
    if (ClipState* existing = State(name)) {
        *existing = ClipState(std::move(name), std::move(clip));
        return;
    }
    // States are held by pointer so that growing the list does not move them.
    states_.push_back(std::make_unique<ClipState>(std::move(name), std::move(clip)));
}

std::vector<std::string> ClipPlayer::ClipNames() const {
    std::vector<std::string> names;
    names.reserve(states_.size());
    for (const auto& state : states_) {
        names.push_back(state->Name());
    }
    return names;
}

ClipState* ClipPlayer::State(std::string_view name) {
    return FindState(name);
}

const ClipState* ClipPlayer::State(std::string_view name) const {
    return FindState(name);
}

// Const but returning a mutable state, so both State overloads can share one search.
ClipState* ClipPlayer::FindState(std::string_view name) const {
    const auto found = std::find_if(states_.begin(), states_.end(),
                                    [name](const auto& state) { return state->Name() == name; });
    return found != states_.end() ? found->get() : nullptr;
}

void ClipPlayer::Play(const std::string& clip) {
    ClipState* requested = State(clip);
    if (requested == nullptr) {
        LogOnce(clip, "Animation: \"" + gameObject().Name() + "\" has no clip \"" + clip + "\"");
        return;
    }
    // An unknown name is logged even on an inactive player, but a known one is ignored and not
    // remembered for later.
    if (!IsActiveAndEnabled()) {
        return;
    }
    currentClip_ = clip;
    for (const auto& state : states_) {
        if (state.get() != requested && state->IsPlaying()) {
            state->Stop();
        }
    }
    // Asking for the clip that is already playing lets it run on instead of starting it over.
    if (!requested->IsPlaying()) {
        requested->Start();
    }
}

void ClipPlayer::PlayDefault() {
    if (!defaultClip_.empty()) {
        Play(defaultClip_);
    }
}

void ClipPlayer::Stop() {
    for (const auto& state : states_) {
        state->Stop();
    }
}

bool ClipPlayer::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](const auto& state) { return state->IsPlaying(); });
}

bool ClipPlayer::IsPlaying(std::string_view clip) const {
    const ClipState* state = State(clip);
    return state != nullptr && state->IsPlaying();
}

void ClipPlayer::SetDefaultClip(std::string clip) {
    defaultClip_ = std::move(clip);
    // The default becomes the current clip only while none has been set, so it does not replace
    // one chosen by Play.
    if (currentClip_.empty()) {
        currentClip_ = defaultClip_;
    }
}

void ClipPlayer::Advance(float scaledDelta) {
    for (const auto& state : states_) {
        if (state->IsPlaying()) {
            state->Advance(gameObject(), scaledDelta, mixingPaths_, passedEvents_);
        }
    }
    // Fired after the loop, so a handler that adds or replaces clips does not change the list
    // while it is being walked.
    FireEvents(passedEvents_);
}

void ClipPlayer::StartAnimating() {
    if (playAutomatically_) {
        PlayDefault();
    }
}

void ClipPlayer::StopAnimating() {
    // Stopping also rewinds, so a clip interrupted here starts from its beginning when next
    // played.
    Stop();
}

void FieldCodec<AnimationClipRef>::Read(const nlohmann::json& value, AnimationClipRef& out,
                                        LoadContext& context) {
    // Null is accepted and gives an empty reference, which SetClips later leaves out.
    if (value.is_null()) {
        out = nullptr;
        return;
    }
    if (!value.is_string()) {
        throw ContentError("expected the path of an animation clip");
    }
    out = context.engine.GetSubsystem<AnimationSystem>().LoadClip(value.get<std::string>());
}

void FieldCodec<ClipEntry>::Read(const nlohmann::json& value, ClipEntry& out,
                                 LoadContext& context) {
    // Both keys must be present, though "clip" itself may be null.
    if (!value.is_object() || !value.contains("name") || !value.contains("clip")) {
        throw ContentError("a clip entry is {\"name\": ..., \"clip\": path}");
    }
    FieldCodec<std::string>::Read(value["name"], out.name, context);
    FieldCodec<AnimationClipRef>::Read(value["clip"], out.clip, context);
}

} // namespace engine
