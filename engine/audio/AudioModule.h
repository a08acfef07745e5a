#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>

namespace engine {

class Engine;

// Adds the audio subsystem playing through `backend` (null: the silent backend of headless
// runs) and registers the "AudioSource" component.
void InstallAudio(Engine& engine, std::unique_ptr<AudioBackend> backend = nullptr);

} // namespace engine
