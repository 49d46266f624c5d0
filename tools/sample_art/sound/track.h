// A small synthesiser: notes are mixed into one channel, which becomes a WAV file.
#pragma once

#include <vector>

#include "engine/base/bytes.h"

namespace kavrix::art {

struct Instrument {
    std::vector<float> harmonics;  // their strengths, the fundamental first; higher ones die away sooner
    float attack;                  // seconds to full strength
    float decay;                   // seconds in which it falls to a third
};

class Track {
public:
    // What sounds past the end goes on at the start, so a tune loops without a seam.
    explicit Track(float seconds);

    // `pitch` counts semitones, and 69 is the A of 440 Hz.
    void Play(const Instrument& instrument, int pitch, float start, float seconds, float volume);
    void Echo(float delay, float volume);

    // Scaled so that the loudest sample is `peak` of the full range.
    Bytes EncodeWav(float peak) const;

private:
    std::vector<float> _samples;
};

}  // namespace kavrix::art
