#pragma once

#include "game/enemies/EnemyBase.h"

#include <string>
#include <vector>

namespace arena_tests {

// An enemy that stands still and records what the base calls on it; a test can befriend it.
class ProbeEnemy final : public game::EnemyBase {
public:
    void Befriend() { _isFriendlyToPlayer = true; }

    std::vector<std::string> calls;
    // The hit points after each damage, in order.
    std::vector<float> hitPointsAfterDamage;
    // Scene time of each damage.
    std::vector<float> damageTimes;

protected:
    void OnGetDamage(bool byPlayer) override;
    void OnDie(bool byPlayer) override { calls.push_back(byPlayer ? "die by player" : "die"); }
};

} // namespace arena_tests
