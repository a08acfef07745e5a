#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class AudioSource;
class ComponentRegistry;
} // namespace engine

namespace game {

// An endless mumble: whenever its source falls silent it plays another of its clips at random.
class ZombieIdleSounds final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Update() override;

private:
    engine::Handle<engine::AudioSource> _audioSource;
    std::vector<engine::AudioClipRef> _clips;
};

} // namespace game
