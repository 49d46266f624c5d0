// For tests of real sound: files that hold a pure tone, and a fixture whose engine plays into a mix that is measured.
//
//     source.Play();
//     EXPECT_GT(Listen(0.2f).Level(440), 0.1f);
#pragma once

#include "engine/audio/openal_device.h"
#include "engine/base/service.h"
#include "support/engine_test.h"

namespace kavrix {
class AudioClip;
}

namespace kavrix::test {

struct Tone {
    float hertz = 440;
    float seconds = 1;
    int channels = 1;
    bool ogg = false;

    // At half of the full amplitude.
    std::string File() const;
    std::shared_ptr<AudioClip> Clip() const;
};

// A stretch of the mix. The measures are amplitudes of one tone.
class Recording {
public:
    void Append(const std::vector<float>& mix) { _mix.insert(_mix.end(), mix.begin(), mix.end()); }

    float Left(float hertz) const { return Amplitude(0, hertz); }
    float Right(float hertz) const { return Amplitude(1, hertz); }
    float Level(float hertz) const { return (Left(hertz) + Right(hertz)) / 2; }

private:
    float Amplitude(int channel, float hertz) const;

    std::vector<float> _mix;
};

// `Base` is EngineTest or a fixture derived from it.
template <class Base = EngineTest>
class WithHearing : public Base {
protected:
    static constexpr float kSilence = 0.005f;

    WithHearing() { Provide<AudioDevice>(speakers); }

    // Runs frames, and mixes as much sound as they take. Sounds stand still in frames that are run otherwise.
    Recording Listen(float seconds) {
        Recording recording;
        for (long frames = std::lround(seconds / this->kFrame); frames > 0; --frames) {
            this->RunFrames();
            recording.Append(speakers->Mix(std::lround(LoopbackAudioDevice::kFrequency * this->kFrame)));
        }
        return recording;
    }

    // The same, once the mixer has eased into whatever was just changed.
    Recording Hear() { return Listen(0.05f), Listen(0.1f); }

    std::shared_ptr<LoopbackAudioDevice> speakers = std::make_shared<LoopbackAudioDevice>();
};

}  // namespace kavrix::test
