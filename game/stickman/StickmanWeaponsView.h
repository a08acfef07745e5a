#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/model/WeaponType.h"

#include <string_view>
#include <vector>

namespace engine {
class ComponentRegistry;
}

namespace game {

class ObjectGroupController;
class WeaponFiring;

// The weapon in a stickman's hands: the model of the held weapon, the matching arm pose and the
// weapon's firing effect. On the player's stickman it follows the game model's weapon changes
// by itself; enemies and the menu drive it by direct calls.
class StickmanWeaponsView final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Arm-pose groups are named this prefix followed by a WeaponPose value name.
    static constexpr std::string_view kArmsPrefix = "Arms";

    // Shows the group named after `weapon` and the arm group of its pose.
    void SetWeapon(WeaponType weapon);
    // Switches the last switched-on effect off and, when firing, the effects of `weapon` on.
    // Does nothing at all while the game is paused.
    void SetWeaponFiring(bool firing, WeaponType weapon);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<ObjectGroupController> _weaponsGroup;
    engine::Handle<ObjectGroupController> _armsGroup;
    std::vector<engine::Handle<WeaponFiring>> _weaponsFiringEffects;
    bool _isPlayer = false;
    engine::Handle<WeaponFiring> _activeFiringEffect;
    bool subscribed_ = false;
};

} // namespace game
