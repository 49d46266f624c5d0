/*
 * Synthesises notes by adding sines into a buffer of floats, then writes it as 16-bit mono WAV.
 * Play and Echo add to what is there and wrap past the end, so a track must hold at least one
 * sample. Levels may go beyond 1 while mixing, because EncodeWav scales the whole buffer at the
 * end. Echo repeats just what was played before it.
 */
#include "sample_art/sound/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kavrix::art {
namespace {

constexpr std::uint32_t kRate = 22050;
constexpr float kReleaseShare = 0.3f;

std::size_t SamplesIn(float seconds) { return static_cast<std::size_t>(seconds * kRate); }

}  // namespace

Track::Track(float seconds) : _samples(SamplesIn(seconds)) {}

void Track::Play(const Instrument& instrument, int pitch, float start, float seconds, float volume) {
    // Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880.
    const double radiansPerSecond = 2 * std::numbers::pi * 440 * std::exp2((pitch - 69) / 12.0);
    for (std::size_t i = 0; i < SamplesIn(seconds); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double fading = std::exp(-time / instrument.decay);
        // The lowest of three limits: full strength, the rise of the attack, and a fall to silence
        // over the last 30% of the note.
        double level = volume * std::min({1.0, time / instrument.attack, (1 - time / seconds) / kReleaseShare});
        double sum = 0, phase = 0;
        for (const float strength : instrument.harmonics) {
            // Each pass adds the fundamental's phase and fades once more, so the third harmonic
            // has three times the frequency and decays three times as fast.
            phase += radiansPerSecond * time;
            level *= fading;
            sum += std::sin(phase) * strength * level;
        }
        _samples[(SamplesIn(start) + i) % _samples.size()] += static_cast<float>(sum);
    }
}

void Track::Echo(float delay, float volume) {
    // Reading from a copy keeps an echo from being echoed again.
    const std::vector<float> dry = _samples;
    for (std::size_t i = 0; i < dry.size(); ++i) _samples[(i + SamplesIn(delay)) % dry.size()] += dry[i] * volume;
}

Bytes Track::EncodeWav(float peak) const {
    Bytes file;
    const auto text = [&](std::string_view tag) { std::ranges::copy(tag, std::back_inserter(file)); };
    const auto number = [&](std::size_t value, int size) {
        // Lowest byte first, as WAV wants. A negative sample converts modulo a power of two, so
        // its low two bytes are the right 16-bit value.
        for (int i = 0; i < size; ++i) file.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    };
    text("RIFF");
    number(36 + 2 * _samples.size(), 4);
    text("WAVEfmt ");
    number(16, 4);
    number(1, 2);  // plain samples
    number(1, 2);  // channels
    number(kRate, 4);
    number(2 * kRate, 4);
    number(2, 2);   // bytes a sample
    number(16, 2);  // bits a sample
    text("data");
    number(2 * _samples.size(), 4);

    // Starts above 0 so that a silent track does not divide by zero.
    float loudest = 1e-6f;
    for (const float sample : _samples) loudest = std::max(loudest, std::abs(sample));
    for (const float sample : _samples) number(std::lround(sample / loudest * peak * 32767), 2);
    return file;
}

}  // namespace kavrix::art
