// What makes sounds heard. The host provides one for the run (see service.h); until it does, the silent one serves.
// Distances and the listener are the business of AudioSource: a device is only told a gain and a direction.
#pragma once

#include <memory>

#include "engine/base/math.h"

namespace kavrix {

struct SoundData;

// Every number is finite.
struct VoiceSettings {
    float gain = 1;     // 0 to 1
    float pitch = 1;    // above 0
    Vector3 direction;  // towards the sound, in the listener's space; zero for a flat sound
    bool loop = false;
    bool paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

// One sound while it plays; dropping it stops the sound. It may outlive its device.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    virtual void Apply(const VoiceSettings& settings) = 0;
    virtual bool finished() const = 0;
    // Seconds into the sound.
    virtual double time() const = 0;
};

struct VoiceRequest {
    std::shared_ptr<const SoundData> sound;
    double from = 0;  // seconds; less than the sound's length
    VoiceSettings settings;
    bool important = false;  // may use the voices that a busy device holds in reserve
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Never null: a sound that there is no room for runs its course unheard.
    virtual std::unique_ptr<AudioVoice> Play(const VoiceRequest& request) = 0;

    static AudioDevice& Current();
    // For the host: the sound card, or the silent device, with one line in the log, where there is none.
    static std::shared_ptr<AudioDevice> OpenDefault();
};

}  // namespace kavrix
