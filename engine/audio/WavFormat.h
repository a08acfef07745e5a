#pragma once

#include <cstdint>
#include <span>

namespace engine {

// What the header of a RIFF/WAVE file says about its samples.
struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    bool floatSamples = false;
    // Sample bytes actually present (a header promising more than the file holds is cut down).
    std::uint32_t dataBytes = 0;
    // Where the samples start in the file.
    std::uint32_t dataOffset = 0;

    int BytesPerFrame() const { return channels * bitsPerSample / 8; }
    float Seconds() const;
};

// Reads the header of a WAV file of integer PCM or float samples. Throws ContentError saying
// what is wrong when the bytes are no such file.
WavFormat ReadWavFormat(std::span<const unsigned char> bytes);

} // namespace engine
