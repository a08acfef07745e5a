/*
 * Flashes a blood image when the player is hurt and lets it fade. While enabled, the component
 * listens to GameModel::PlayerDamaged; each report sets the alpha to 1 and Update lowers it frame
 * by frame. The image's own alpha is the only state, so a report during a fade restarts it.
 */
#include "game/player/BloodScreen.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiImage.h"
#include "game/model/GameModel.h"

#include <algorithm>

namespace game {

void BloodScreen::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<BloodScreen>("BloodScreen")
        .Field("_bloodImage", &BloodScreen::_bloodImage)
        .Method("SetBlood", &BloodScreen::SetBlood);
}

void BloodScreen::Start() {
    SetAlpha(0.0f);
}

void BloodScreen::OnEnable() {
    GameModel::PlayerDamaged.Subscribe(*this, &BloodScreen::SetBlood);
}

void BloodScreen::OnDisable() {
    GameModel::PlayerDamaged.Unsubscribe(*this, &BloodScreen::SetBlood);
}

void BloodScreen::SetBlood(bool /*fromEnemy*/) {
    SetAlpha(1.0f);
}

void BloodScreen::Update() {
    if (!_bloodImage) {
        return;
    }
    const float alpha = _bloodImage->Color().w;
    if (alpha > 0.0f) {
        // The clamp ends the fade at exactly 0, so the test above then stops further writes.
        SetAlpha(std::max(0.0f, alpha - engine().time().DeltaTime()));
    }
}

void BloodScreen::SetAlpha(float alpha) {
    if (_bloodImage) {
        _bloodImage->SetColor(engine::Vec4(1.0f, 1.0f, 1.0f, alpha));
    }
}

} // namespace game
