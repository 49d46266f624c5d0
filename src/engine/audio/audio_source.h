// Plays a clip, and any number of one-shots over it, flat or from where its object is. Disabling it stops them all.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

// How a positional sound fades beyond `minDistance`.
enum class AudioRolloffMode {
    Logarithmic,  // by half for each doubling of the distance, and no further beyond `maxDistance`
    Linear,       // to silence at `maxDistance`
};

class AudioSource : public Behaviour {
public:
    static constexpr int kDefaultPriority = 128;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    // Another clip stops the one that plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // 0 to 1.
    float volume() const { return _volume; }
    void SetVolume(float volume);
    // The speed, of the one-shots too. At 0 or below the sounds stand still.
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }

    // Seconds into the clip. Set while the clip is not playing, it is where the next Play begins.
    float time() const;
    void SetTime(float seconds);
    // Whether the clip or a one-shot is playing; false while paused.
    bool isPlaying() const;

    // Goes on after a Pause; otherwise starts the clip, again if it is playing.
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    void Stop();

    // Whether it plays each time it is enabled.
    bool playOnAwake = true;
    // From 0, the highest, to 256. Sources above the default priority are heard even when the device is busy.
    int priority = kDefaultPriority;
    // From 0, flat, to 1, wholly positional.
    float spatialBlend = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

    static void Describe(Type<AudioSource>& type);

private:
    struct System;
    struct Playback {
        std::shared_ptr<AudioClip> clip;
        std::unique_ptr<AudioVoice> voice;
        float volumeScale = 1;

        bool over() const { return !voice || !clip->alive() || voice->finished(); }
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    bool CanPlay(const std::shared_ptr<AudioClip>& clip) const;
    Playback Begin(std::shared_ptr<AudioClip> clip, float from, float volumeScale, bool loop);
    void SetPaused(bool paused);
    void Refresh();
    VoiceSettings Settings(float volumeScale, bool loop) const;
    float Attenuation(float distance) const;

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;

    Playback _main;
    std::vector<Playback> _oneShots;
    float _startTime = 0;
    bool _paused = false;
    bool _inBackground = false;
    Census<AudioSource> _running;
};

}  // namespace kavrix
