#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>

namespace engine {

// The sound device through SDL, or null when it cannot be opened (no device, no driver):
// the caller then installs audio with the silent backend and the game carries on.
std::unique_ptr<AudioBackend> MakeSdlAudioBackend();

} // namespace engine
