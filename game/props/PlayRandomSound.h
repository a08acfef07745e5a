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

// Plays one of its clips, picked at random, as its object appears.
class PlayRandomSound final : public engine::Component {
public:
    static void RegisterType(engine::ComponentRegistry& registry);

    void Start() override;

private:
    std::vector<engine::AudioClipRef> _clips;
    engine::Handle<engine::AudioSource> _audioSource;
};

} // namespace game
