#pragma once

#include "engine/audio/WavFormat.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound as its WAV file holds it, kept whole for the backend to decode.
class AudioClip {
public:
    // Throws ContentError when the bytes are not a WAV file that can be played.
    AudioClip(std::string path, std::vector<unsigned char> bytes);

    // The asset path it was loaded from ("Sounds/Pistol.wav").
    const std::string& Path() const { return path_; }
    float Length() const { return format_.Seconds(); }
    const WavFormat& Format() const { return format_; }
    std::span<const unsigned char> Bytes() const { return bytes_; }

private:
    std::string path_;
    std::vector<unsigned char> bytes_;
    WavFormat format_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

} // namespace engine
