/*
 * Keeps the weapon model, the arm pose and the firing effect in step with the held weapon.
 * SetWeapon picks the model and arms by name, and SetWeaponFiring remembers the running effect in
 * `_activeFiringEffect` so that the next call can switch it off. On the player's stickman,
 * OnEnable and OnDisable tie SetWeapon to the WeaponChanged event.
 */
#include "game/stickman/StickmanWeaponsView.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/model/GameModel.h"
#include "game/model/WeaponCatalog.h"
#include "game/props/ObjectGroupController.h"
#include "game/stickman/WeaponFiring.h"

#include <string>

namespace game {

void StickmanWeaponsView::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<StickmanWeaponsView>("StickmanWeaponsView")
        .Field("_weaponsGroup", &StickmanWeaponsView::_weaponsGroup)
        .Field("_armsGroup", &StickmanWeaponsView::_armsGroup)
        .Field("_weaponsFiringEffects", &StickmanWeaponsView::_weaponsFiringEffects)
        .Field("_isPlayer", &StickmanWeaponsView::_isPlayer);
}

void StickmanWeaponsView::Start() {
    WeaponCatalog::Init();
}

void StickmanWeaponsView::OnEnable() {
    if (_isPlayer) {
        GameModel::WeaponChanged.Subscribe(*this, &StickmanWeaponsView::SetWeapon);
        subscribed_ = true;
    }
}

void StickmanWeaponsView::OnDisable() {
    // Goes by `subscribed_`, not `_isPlayer`, so the subscription is undone even if that flag
    // changed meanwhile.
    if (subscribed_) {
        GameModel::WeaponChanged.Unsubscribe(*this, &StickmanWeaponsView::SetWeapon);
        subscribed_ = false;
    }
}

void StickmanWeaponsView::SetWeapon(WeaponType weapon) {
    if (_weaponsGroup) {
        _weaponsGroup->SetObjectActive(engine::EnumName(weapon));
    }
    if (_armsGroup) {
        const std::string arms =
            std::string(kArmsPrefix) +
            std::string(engine::EnumName(WeaponCatalog::GetWeaponPose(weapon)));
        _armsGroup->SetObjectActive(arms);
    }
}

void StickmanWeaponsView::SetWeaponFiring(bool firing, WeaponType weapon) {
    // This exit comes before the switch-off, so a call during a pause leaves a running effect on.
    if (engine().time().TimeScale() == 0.0f) {
        return;
    }
    // Going from Uzi to Ak47 turns the Uzi effect off first. For an unchanged weapon the effect
    // goes off and on within one call, which does not restart a sound that is still playing.
    if (_activeFiringEffect) {
        _activeFiringEffect->SetFiringEnabled(false);
    }
    if (!firing) {
        return;
    }
    for (const auto& effect : _weaponsFiringEffects) {
        if (effect && effect->WeaponType == weapon) {
            effect->SetFiringEnabled(true);
            _activeFiringEffect = effect;
        }
    }
}

} // namespace game
