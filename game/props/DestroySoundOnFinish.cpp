#include "game/props/DestroySoundOnFinish.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace game {

void DestroySoundOnFinish::RegisterType(engine::ComponentRegistry& registry) {
    registry.Register<DestroySoundOnFinish>("DestroySoundOnFinish")
        .Field("_audio", &DestroySoundOnFinish::_audio);
}

void DestroySoundOnFinish::Update() {
    // A missing source counts as finished, so a broken template does not leave objects behind.
    const bool playing = _audio && _audio->IsPlaying();
    if (!playing && !gameObject().IsDestroyed()) {
        engine().Destroy(gameObject());
    }
}

} // namespace game
