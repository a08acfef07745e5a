#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class ComponentRegistry;
} // namespace engine

namespace game {

// Removes a one-shot sound object as soon as its source has gone quiet.
class DestroySoundOnFinish final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Update() override;

private:
    engine::Handle<engine::AudioSource> _audio;
};

} // namespace game
