/*
 * Turns kill events into a sequence of spawned texts. OnKillEvent either starts a streak at once
 * or adds to a queue, and Update takes one kill off that queue whenever currentText_ is empty.
 * ShowText is the shared last step and moves the streak on by one position.
 */
#include "game/ui/GameTextsEffects.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/model/Controls.h"
#include "game/model/GameModel.h"
#include "game/model/ObjectFactory.h"

namespace game {

namespace {
engine::GameObject* SpawnStreakText(int streakPosition, engine::Vec3 position) {
    switch (streakPosition) {
    case 0:
        return ObjectFactory::SpawnGoodKill(position);
    case 1:
        return ObjectFactory::SpawnDoubleKill(position);
    case 2:
    case 3:
        return ObjectFactory::SpawnTripleKill(position);
    case 4:
        return ObjectFactory::SpawnMegaKill(position);
    // From position 5 on there is no text, so the handle stays empty and Update drains the
    // remaining queue one kill per frame.
    default:
        return nullptr;
    }
}
} // namespace

void GameTextsEffects::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<GameTextsEffects>("GameTextsEffects")
        .Method("OnKillEvent", &GameTextsEffects::OnKillEvent);
}

void GameTextsEffects::OnEnable() {
    GameModel::EnemyKilled.Subscribe(*this, &GameTextsEffects::OnKillEvent);
}

void GameTextsEffects::OnDisable() {
    GameModel::EnemyKilled.Unsubscribe(*this, &GameTextsEffects::OnKillEvent);
}

void GameTextsEffects::OnKillEvent() {
    // Only with no text up and nothing queued does the streak start over at position 0.
    if (!currentText_ && queuedKills_ == 0) {
        streakPosition_ = 0;
        ShowText();
    } else if (timeSinceKill_ < kStreakGap) {
        // The gap is measured before the reset below: a kill 2 seconds after the last is queued,
        // one after 4 seconds is dropped, yet both restart the timer.
        ++queuedKills_;
    }
    timeSinceKill_ = 0.0f;
}

void GameTextsEffects::Update() {
    timeSinceKill_ += engine().time().DeltaTime();
    if (const auto* input = engine().FindSubsystem<engine::Input>();
        input != nullptr && input->GetActionDown(controls::kDebugKill)) {
        OnKillEvent();
    }
    if (queuedKills_ > 0 && !currentText_) {
        ShowText();
        --queuedKills_;
    }
}

void GameTextsEffects::ShowText() {
    currentText_ = SpawnStreakText(streakPosition_, transform().Position());
    ++streakPosition_;
}

} // namespace game
