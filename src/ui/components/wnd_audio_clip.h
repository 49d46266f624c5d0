// An interface sound, played on a touch of its object, when it is enabled, or on request.
#pragma once

#include "engine/canvas/events/event_handlers.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class AudioClip;

class WndAudioClip : public Behaviour, public IPointerDownHandler {
public:
    // After the delay, which another request starts anew; the id goes before the clip.
    void Play();
    // The clip alone, at once.
    void PlaySound() const { PlaySound(_volume); }
    void PlaySound(float volume) const { PlaySound(volume, _pitch); }
    void PlaySound(float volume, float pitch) const;

    void OnPointerDown(PointerEventData& event) override;

    static void Describe(Type<WndAudioClip>& type);

    std::shared_ptr<AudioClip> _audioClip;
    float _volume = 1;
    float _pitch = 1;
    bool _pressEvent = false;
    bool _EnableEvent = false;
    int _audioID = 0;  // of the design table of sounds
    float _delayTime = 0;

private:
    void OnEnable() override;
    void Update() override;
    void PlayInternal() const;

    float _waitPlayTime = 0;
};

}  // namespace kavrix
