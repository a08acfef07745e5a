/*
 * Keeps a sound's bytes and parses their format from bytes_, which must therefore stay declared
 * before format_.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string path, std::vector<unsigned char> bytes)
    : path_(std::move(path))
    , bytes_(std::move(bytes))
    , format_(ReadWavFormat(bytes_)) {}

} // namespace engine
