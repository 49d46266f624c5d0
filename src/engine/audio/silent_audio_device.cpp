/*
 * Plays sounds by the clock alone: a voice keeps a position and the moment it was taken, and works
 * out the rest when asked.
 */
#include "engine/audio/silent_audio_device.h"

#include "engine/audio/sound_data.h"
#include "engine/base/clock.h"

namespace kavrix {
namespace {

class SilentVoice : public AudioVoice {
public:
    explicit SilentVoice(const VoiceRequest& request)
        : _length(request.sound->format.length()), _settings(request.settings), _time(request.from) {}

    void Apply(const VoiceSettings& settings) override {
        // An ended voice must stay ended; turning on its loop would otherwise bring it back.
        if (finished()) return;
        // Taken before the settings change, as the time so far ran at the old pitch: 2 seconds at
        // pitch 1, then 3 at pitch 2, make 8.
        _time = time();
        _since = Clock::Current().Seconds();
        _settings = settings;
    }

    bool finished() const override { return time() >= _length; }

    double time() const override {
        const double time = _time + (_settings.paused ? 0 : (Clock::Current().Seconds() - _since) * _settings.pitch);
        return _settings.loop ? std::fmod(time, _length) : std::min(time, _length);
    }

private:
    double _length;
    VoiceSettings _settings;
    double _time;  // at `_since`
    double _since = Clock::Current().Seconds();
};

}  // namespace

std::unique_ptr<AudioVoice> SilentAudioDevice::Play(const VoiceRequest& request) {
    return std::make_unique<SilentVoice>(request);
}

}  // namespace kavrix
