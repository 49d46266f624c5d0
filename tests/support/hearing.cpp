/*
 * Writes sine tones through libsndfile into a temporary file, and measures a recording by
 * correlating one channel with a rotating unit vector of the wanted frequency.
 */
#include "support/hearing.h"

#include <sndfile.h>

#include <complex>
#include <fstream>
#include <numbers>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_data.h"

namespace kavrix::test {
namespace {

// Samples per second of the written files, so a tone must stay below 6000 Hz.
constexpr int kToneFrequency = 12000;
constexpr double kTurn = 2 * std::numbers::pi;

}  // namespace

std::string Tone::File() const {
    const TempDirectory folder;
    const std::filesystem::path path = folder.path() / "tone";
    SF_INFO info{.samplerate = kToneFrequency,
                 .channels = channels,
                 .format = ogg ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    std::vector<float> samples;
    for (long frame = 0; frame < std::lround(seconds * kToneFrequency); ++frame) {
        // Frames are interleaved: the same sample is repeated once for each channel.
        samples.insert(samples.end(), channels, 0.5 * std::sin(kTurn * hertz * frame / kToneFrequency));
    }
    SNDFILE* sound = sf_open(path.c_str(), SFM_WRITE, &info);
    sf_write_float(sound, samples.data(), std::ssize(samples));
    // Must come before the reading, since closing completes the file.
    sf_close(sound);
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator(file), {}};
}

std::shared_ptr<AudioClip> Tone::Clip() const {
    const std::string file = File();
    return std::make_shared<AudioClip>(SoundData::FromFile(Bytes(file.begin(), file.end())));
}

float Recording::Amplitude(int channel, float hertz) const {
    const std::size_t frames = _mix.size() / 2;
    std::complex<double> sum;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double phase = kTurn * hertz * frame / LoopbackAudioDevice::kFrequency;
        sum += std::polar(1.0, phase) * double{_mix[2 * frame + channel]};
    }
    // A sine of amplitude 0.5 sums to a quarter of the frame count, whatever its phase; doubling
    // and dividing gives 0.5 again. This is exact for whole periods, such as 440 Hz over 0.1 s.
    return 2 * std::abs(sum) / frames;
}

}  // namespace kavrix::test
