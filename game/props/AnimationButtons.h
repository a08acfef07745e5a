#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {
class ClipPlayer;
class ComponentRegistry;
} // namespace engine

namespace game {

// A preview tool: one on-screen button per clip of a character, in columns of 25, that plays
// the clip, creates the clip's particle effect where it has one, and falls back to idle after.
class AnimationButtons final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    static constexpr engine::Vec2 kButtonSize{190.0f, 20.0f};

    void Update() override;
    void OnGui(engine::ImmediateGui& gui) override;

private:
    bool IsHidden(const std::string& clip) const;
    void PlayClip(const std::string& clip);

    engine::Handle<engine::ClipPlayer> characterAnimation;
    std::vector<std::string> hiddenAnimsList;
    std::vector<std::string> animsWithParticles;
    bool revertToIdleAfterAnim = false;
    std::string idleAnimName = "Idle0";
    int horizontalButtonOffset = 0;
    // Rows of a column before the next button starts again at the top.
    int rowsPerColumn_ = 24;
};

} // namespace game
