/*
 * Installs sound into an engine: adds the Audio subsystem with the given backend, then registers
 * AudioSource under the names that content uses for its properties and methods.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace engine {

void InstallAudio(Engine& engine, std::unique_ptr<AudioBackend> backend) {
    engine.AddSubsystem<Audio>(engine, std::move(backend));
    // Properties are bound to the setters, so a volume from content is clamped like one set in
    // code.
    engine.GetSubsystem<engine::ComponentRegistry>()
        .Register<AudioSource>("AudioSource")
        .Property("clip", &AudioSource::SetClip)
        .Property("volume", &AudioSource::SetVolume)
        .Property("loop", &AudioSource::SetLoop)
        .Property("playOnAwake", &AudioSource::SetPlayOnAwake)
        .Property("group", &AudioSource::SetGroup)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

} // namespace engine
