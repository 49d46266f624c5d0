// The device for a run without a sound card. Nothing is heard, but sounds take their time on the engine's clock, so
// whatever waits for one behaves as it would with sound.
#pragma once

#include "engine/audio/audio_device.h"

namespace kavrix {

class SilentAudioDevice : public AudioDevice {
public:
    std::unique_ptr<AudioVoice> Play(const VoiceRequest& request) override;
};

}  // namespace kavrix
