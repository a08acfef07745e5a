#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
class GameObject;
} // namespace engine

namespace game {

// Announces the player's kill streaks with floating texts, one at a time and in order: good
// kill, double kill, triple kill (twice), mega kill. Kills that come while a text is still up are
// queued if they follow the previous kill closely enough.
class GameTextsEffects final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Kills further apart than this while a text is up or queued are not announced.
    static constexpr float kStreakGap = 3.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Counts one kill of the player.
    void OnKillEvent();

    bool TextOnScreen() const { return static_cast<bool>(currentText_); }
    int QueuedKills() const { return queuedKills_; }

private:
    void ShowText();

    engine::Handle<engine::GameObject> currentText_;
    int queuedKills_ = 0;
    int streakPosition_ = 0;
    float timeSinceKill_ = 0.0f;
};

} // namespace game
