/*
 * Decodes clips to mono 16-bit samples and sums the playing voices into a float buffer. Play
 * stores a decoded sound with a step that converts its rate to the output rate. Mix has AddVoice
 * add each voice in turn, drops those that ended and clamps the sum last. A voice's position
 * carries over between calls, so consecutive buffers join up.
 */
#include "engine/audio/SoundMixer.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// One sample of any integer or float WAV format, scaled to -1..1.
float ReadSample(const unsigned char* at, const WavFormat& format) {
    const int bytes = format.bitsPerSample / 8;
    if (format.floatSamples) {
        if (bytes == 8) {
            double value = 0.0;
            // Copied, not read through a cast pointer, because a sample need not lie at an aligned
            // address.
            std::memcpy(&value, at, sizeof value);
            return static_cast<float>(value);
        }
        float value = 0.0f;
        std::memcpy(&value, at, std::min<std::size_t>(sizeof value, bytes));
        return value;
    }
    if (bytes == 1) {
        return (static_cast<float>(at[0]) - 128.0f) / 128.0f; // 8-bit WAV is unsigned
    }
    // Little-endian, signed: the top two bytes carry all a 16-bit mix can hear.
    const auto high = static_cast<std::int16_t>(at[bytes - 1] << 8 | at[bytes - 2]);
    // The bytes 0x00 0x40 make 16384, which gives 0.5. Wider samples lose their lower bytes.
    return static_cast<float>(high) / 32768.0f;
}

} // namespace

MixSoundRef DecodeMono(const AudioClip& clip) {
    const WavFormat& format = clip.Format();
    const std::span<const unsigned char> data =
        clip.Bytes().subspan(format.dataOffset, format.dataBytes);
    const auto frameBytes = static_cast<std::size_t>(format.BytesPerFrame());
    const std::size_t sampleBytes = frameBytes / static_cast<std::size_t>(format.channels);
    auto sound = std::make_shared<MixSound>();
    sound->sampleRate = format.sampleRate;
    sound->samples.reserve(data.size() / frameBytes);
    // An incomplete frame at the end is skipped: 10 bytes of 4-byte frames give two samples.
    for (std::size_t frame = 0; frame + frameBytes <= data.size(); frame += frameBytes) {
        float sum = 0.0f;
        for (std::size_t channel = 0; channel < frameBytes; channel += sampleBytes) {
            sum += ReadSample(data.data() + frame + channel, format);
        }
        // Float samples may lie beyond -1..1, and without the clamp they would overflow the 16-bit
        // result. Channels at 1.0 and 0.0 average to 0.5, stored as 16384.
        const float mono = std::clamp(sum / static_cast<float>(format.channels), -1.0f, 1.0f);
        sound->samples.push_back(static_cast<std::int16_t>(std::lround(mono * 32767.0f)));
    }
    return sound;
}

VoiceId SoundMixer::Play(MixSoundRef sound, float volume, bool loop) {
    // AddVoice relies on there being samples: a looping empty sound would take fmod by zero and
    // read samples[0].
    if (voices_.size() >= kMostVoices || sound == nullptr || sound->samples.empty()) {
        return kNoVoice;
    }
    // Source samples per output sample: 22050 Hz played at 44100 Hz steps by 0.5, so each source
    // sample spans two outputs.
    const double step = static_cast<double>(sound->sampleRate) / outputRate_;
    voices_.push_back({++lastVoice_, std::move(sound), 0.0, step, volume, loop});
    return lastVoice_;
}

void SoundMixer::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& playing) { return playing.id == voice; });
}

bool SoundMixer::IsPlaying(VoiceId voice) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [voice](const Voice& playing) { return playing.id == voice; });
}

void SoundMixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* playing = Find(voice)) {
        playing->volume = volume;
    }
}

// The pointer leads into voices_, so it is good only until a voice is added or removed.
SoundMixer::Voice* SoundMixer::Find(VoiceId voice) {
    const auto found = std::find_if(voices_.begin(), voices_.end(),
                                    [voice](const Voice& playing) { return playing.id == voice; });
    return found != voices_.end() ? &*found : nullptr;
}

void SoundMixer::Mix(std::span<float> out) {
    // AddVoice adds to what the buffer holds, so it has to start silent.
    std::fill(out.begin(), out.end(), 0.0f);
    std::erase_if(voices_, [out](Voice& voice) { return !AddVoice(voice, out); });
    // Clamping waits until all voices are in: 0.8 + 0.7 - 0.6 comes out as 0.9, while clamping
    // along the way would give 0.4.
    for (float& sample : out) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

bool SoundMixer::AddVoice(Voice& voice, std::span<float> out) {
    const std::vector<std::int16_t>& samples = voice.sound->samples;
    const auto length = static_cast<double>(samples.size());
    const float scale = voice.volume / 32768.0f;
    for (float& sample : out) {
        // Checked before each read, which keeps index within the samples even when the last step
        // overshot the end.
        if (voice.position >= length) {
            if (!voice.loop) {
                return false;
            }
            // Keeps the overshoot so the loop stays in time: position 100.5 in 100 samples goes on
            // at 0.5, not at 0.
            voice.position = std::fmod(voice.position, length);
        }
        const auto index = static_cast<std::size_t>(voice.position);
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
        // A looping sound runs on into its start; one that ends fades to silence.
        const std::size_t next = index + 1;
        const float after = next < samples.size() ? samples[next] : voice.loop ? samples[0] : 0.0f;
        const float current = samples[index];
        // At position 2.25 between samples of 100 and 200 this adds 125, times the scale.
        sample += (current + (after - current) * fraction) * scale;
        voice.position += voice.step;
    }
    // A voice that ends exactly with the buffer is dropped now, not on the next Mix. A looping one
    // may stay past its length and is wrapped on the next call.
    return voice.loop || voice.position < length;
}

} // namespace engine
