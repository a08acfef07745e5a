#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ComponentRegistry;
class UiImage;
} // namespace engine

namespace game {

// A full-screen blood image on the HUD canvas: fully visible at every damage report, fading out
// over one second. Only its alpha changes; its colour stays white.
class BloodScreen final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    // Handler of GameModel::PlayerDamaged, whatever caused the damage.
    void SetBlood(bool fromEnemy);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAlpha(float alpha);

    engine::Handle<engine::UiImage> _bloodImage;
};

} // namespace game
