// Sound through OpenAL Soft: on the sound card, or mixed into memory so that it can be measured.
#pragma once

#include <thread>
#include <vector>

#include "engine/audio/audio_device.h"

namespace kavrix {

class OpenAlContext;

class OpenAlDevice : public AudioDevice {
public:
    // Null when there is none. A thread of its own decodes streamed music, which so plays on through a long frame.
    static std::shared_ptr<OpenAlDevice> OpenSoundCard();

    explicit OpenAlDevice(std::shared_ptr<OpenAlContext> context) : _context(std::move(context)) {}

    std::unique_ptr<AudioVoice> Play(const VoiceRequest& request) override;

protected:
    OpenAlContext& context() const { return *_context; }

private:
    std::shared_ptr<OpenAlContext> _context;
    std::jthread _feeder;
};

// Its time passes only in Mix.
class LoopbackAudioDevice : public OpenAlDevice {
public:
    static constexpr int kFrequency = 48000;

    // Throws when OpenAL offers no such device.
    LoopbackAudioDevice();

    // The next `frames` of the mix: left and right in turn, from -1 to 1.
    std::vector<float> Mix(int frames);
};

}  // namespace kavrix
