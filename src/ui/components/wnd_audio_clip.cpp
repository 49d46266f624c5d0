/*
 * Plays a sound by id or by clip through the hooks of the window framework. Play is what a press,
 * an enabling or a script calls; it either plays at once or leaves a countdown for Update to
 * finish.
 */
#include "ui/components/wnd_audio_clip.h"

#include "engine/audio/audio_clip.h"
#include "engine/base/frame_time.h"
#include "engine/reflect/type.h"
#include "ui/framework/wnd_form_hooks.h"

namespace kavrix {

void WndAudioClip::Play() {
    if (_delayTime > 0) {
        _waitPlayTime = _delayTime;
    } else {
        PlayInternal();
    }
}

void WndAudioClip::PlaySound(float volume, float pitch) const {
    if (_audioClip) WndFormHooks::Instance().playClip(_audioClip, volume, pitch);
}

void WndAudioClip::PlayInternal() const {
    // An id of 0 or less falls back to the clip, and without a clip nothing is played.
    _audioID > 0 ? WndFormHooks::Instance().playSoundById(_audioID, _volume, _pitch) : PlaySound();
}

void WndAudioClip::OnPointerDown(PointerEventData&) {
    if (_pressEvent) Play();
}

void WndAudioClip::OnEnable() {
    if (_EnableEvent) Play();
}

void WndAudioClip::Update() {
    // Zero means that nothing is waiting. The max below ends the countdown at exactly 0, so the
    // comparisons hold: a delay of 0.5 with frames of 0.2 leaves 0.3, 0.1, then 0, and plays on
    // the third frame.
    if (_waitPlayTime == 0) return;
    _waitPlayTime = std::max(0.0f, _waitPlayTime - Time::deltaTime());
    if (_waitPlayTime == 0) PlayInternal();
}

void WndAudioClip::Describe(Type<WndAudioClip>& type) {
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("_audioClip", &WndAudioClip::_audioClip, Stored)
        .Field("_volume", &WndAudioClip::_volume, Stored)
        .Field("_pitch", &WndAudioClip::_pitch, Stored)
        .Field("_pressEvent", &WndAudioClip::_pressEvent, Stored)
        .Field("_EnableEvent", &WndAudioClip::_EnableEvent, Stored)
        .Field("_audioID", &WndAudioClip::_audioID, Stored)
        .Field("_delayTime", &WndAudioClip::_delayTime, Stored)
        .Method("Play", &WndAudioClip::Play, Native);
}

}  // namespace kavrix
