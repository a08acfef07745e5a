/*
 * Hides the tip's visuals at start and shows them on ShowTip; only the visuals are switched, so
 * the component itself stays active and reachable through Instance.
 */
#include "game/ui/ZombieTip.h"

#include "engine/content/ComponentRegistry.h"

namespace game {

void ZombieTip::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<ZombieTip>("ZombieTip")
        .Field("_visuals", &ZombieTip::_visuals)
        .Method("ShowTip", &ZombieTip::ShowTip);
}

void ZombieTip::Start() {
    if (_visuals) {
        _visuals->SetActive(false);
    }
    Instance = this;
}

void ZombieTip::ShowTip() {
    if (_visuals) {
        _visuals->SetActive(true);
    }
}

} // namespace game
