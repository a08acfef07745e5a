#pragma once

#include "engine/animation/AnimatedComponent.h"
#include "engine/animation/ClipBinding.h"
#include "engine/animation/Playhead.h"
#include "engine/content/FieldCodec.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One named clip of a clip player: whether it plays, how far and how fast.
class ClipState {
public:
    ClipState(std::string name, AnimationClipRef clip);

    const std::string& Name() const { return name_; }
    const AnimationClip& Clip() const { return binding_.Clip(); }
    const AnimationClipRef& ClipRef() const { return binding_.ClipRef(); }
    bool IsPlaying() const { return playing_; }
    // Seconds since it started playing (growing past the length while a loop goes round);
    // 0 whenever it is not playing, so a once-clip that ended reads 0 again.
    float Time() const { return playing_ ? playhead_.Elapsed() : 0.0f; }
    // Time as a fraction of the length.
    float NormalizedTime() const;
    float Length() const { return Clip().Length(); }
    float Speed() const { return speed_; }
    // Clips play forwards: a negative speed counts as 0 (the clip holds still while it plays).
    void SetSpeed(float speed) { speed_ = speed > 0.0f ? speed : 0.0f; }

private:
    friend class ClipPlayer;

    void Start();
    void Stop();
    void Advance(GameObject& root, float delta, std::span<const std::string> mixingPaths,
                 std::vector<ClipEvent>& passed);

    std::string name_;
    ClipBinding binding_;
    Playhead playhead_;
    float speed_ = 1.0f;
    bool playing_ = false;
};

// A clip as content names it on a clip player: {"name": "Run", "clip": "Animations/Zombie/Run"}.
struct ClipEntry {
    std::string name;
    AnimationClipRef clip;
};

// Plays named clips on an object and its children, one at a time. Content fields: "clips" (the
// clips in order), "defaultClip" (a clip name) and "playAutomatically" (plays the default clip
// whenever the player becomes active and enabled; true unless set) and "mixingPaths" (paths
// below the player's object: when given, the player moves only those objects and the objects
// below them, so that, say, the upper body and the legs play clips of their own).
class ClipPlayer final : public AnimatedComponent {
public:
    // Replaces the clips; entries whose clip could not be loaded are left out.
    void SetClips(std::vector<ClipEntry> clips);
    void AddClip(std::string name, AnimationClipRef clip);
    bool HasClip(std::string_view name) const { return State(name) != nullptr; }
    // In the order they were given.
    std::vector<std::string> ClipNames() const;
    ClipState* State(std::string_view name);
    const ClipState* State(std::string_view name) const;

    // Plays the clip from its start and stops every other; a clip already playing keeps
    // running. An unknown name is logged once and ignored, and so is a request while the
    // player is inactive or disabled.
    void Play(const std::string& clip);
    // Plays the default clip.
    void PlayDefault();
    // Stops and rewinds every clip; the object keeps its last pose.
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view clip) const;
    // The clip last asked to play (the default clip before that), playing or not.
    const std::string& CurrentClip() const { return currentClip_; }

    const std::string& DefaultClip() const { return defaultClip_; }
    void SetDefaultClip(std::string clip);
    bool PlayAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool play) { playAutomatically_ = play; }
    // Set before the first clip plays: the clips bind to their objects once.
    void SetMixingPaths(std::vector<std::string> paths) { mixingPaths_ = std::move(paths); }

    void Advance(float scaledDelta) override;

protected:
    void StartAnimating() override;
    void StopAnimating() override;

private:
    ClipState* FindState(std::string_view name) const;

    std::vector<std::unique_ptr<ClipState>> states_;
    std::vector<ClipEvent> passedEvents_;
    std::string defaultClip_;
    std::string currentClip_;
    std::vector<std::string> mixingPaths_;
    bool playAutomatically_ = true;
};

// A clip by asset path ("Animations/Stickman/Run"); a missing file is a content error and
// leaves the field empty.
template <>
struct FieldCodec<AnimationClipRef> {
    static void Read(const nlohmann::json& value, AnimationClipRef& out, LoadContext& context);
};

template <>
struct FieldCodec<ClipEntry> {
    static void Read(const nlohmann::json& value, ClipEntry& out, LoadContext& context);
};

} // namespace engine
