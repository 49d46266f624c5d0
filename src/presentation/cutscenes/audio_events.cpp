/*
 * Drives an AudioSource on the affected object from the sequencer's callbacks. Firing, processing,
 * seeking, pausing and resuming ask AudibleSource first, and do nothing when it answers null.
 * Stopping and ending check only the switch, and undoing checks nothing, so a sound can be
 * silenced after its clip was cleared.
 */
#include "presentation/cutscenes/audio_events.h"

#include "app/process/base_proc_lua.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/type.h"
#include "engine/sequencer/sequencer.h"

namespace kavrix {

// Runs on waking and on each update, so a changed clip or loop flag reaches the duration. A
// looping or missing clip has no end of its own.
void USPlayAudioEvent_TA::FitDuration() { duration = audioClip && !loop ? audioClip->length() : kOpenEnded; }

// Keeps the start just inside the clip: 3 s into a 2 s clip gives 1.99. Needs a clip, which
// AudibleSource has checked for ProcessEvent.
float USPlayAudioEvent_TA::StartTime(float time) const { return std::min(time, audioClip->length() - 0.01f); }

AudioSource* USPlayAudioEvent_TA::Source() const {
    const Handle<GameObject> object = affectedObject();
    if (!object) return nullptr;
    if (auto* source = object->FindComponent<AudioSource>()) return source;
    auto& added = object->AddComponent<AudioSource>();
    added.playOnAwake = false;
    return &added;
}

AudioSource* USPlayAudioEvent_TA::AudibleSource() const { return audible() && audioClip ? Source() : nullptr; }

void USPlayAudioEvent_TA::FireEvent() {
    AudioSource* source = AudibleSource();
    if (!source) return;
    source->SetClip(audioClip);
    source->SetTime(0);
    source->SetLoop(loop);
    if (sequence()->isPlaying()) source->Play();
}

void USPlayAudioEvent_TA::ProcessEvent(float time) {
    AudioSource* source = AudibleSource();
    if (!source) return;
    source->SetClip(audioClip);
    // A sounding source is left alone, as seeking it at every step would break up the sound. Only
    // a silent one is moved to the playhead and started.
    if (source->isPlaying()) return;
    source->SetTime(StartTime(time));
    if (sequence()->isPlaying() && time > 0) source->Play();
}

void USPlayAudioEvent_TA::ManuallySetTime(float time) {
    if (AudioSource* source = AudibleSource()) source->SetTime(time);
}

void USPlayAudioEvent_TA::PauseEvent() {
    AudioSource* source = AudibleSource();
    if (!source) return;
    wasPlaying = source->isPlaying();
    source->Pause();
}

void USPlayAudioEvent_TA::ResumeEvent() {
    AudioSource* source = AudibleSource();
    if (!source) return;
    // The offset is counted from the event's start: fired at 4 and resumed at 6.5, the clip goes
    // on from 2.5.
    source->SetTime(sequence()->runningTime() - fireTime);
    if (wasPlaying) source->Play();
}

void USPlayAudioEvent_TA::EndEvent() {
    if (audible()) UndoEvent();
}

void USPlayAudioEvent_TA::UndoEvent() {
    if (AudioSource* source = Source()) source->Stop();
}

void USPlayAudioEvent_TA::Describe(Type<USPlayAudioEvent_TA>& type) {
    using T = USPlayAudioEvent_TA;
    type.Extends<SequenceEvent>()
        .Field("audioClip", &T::audioClip, Stored)
        .Field("bSwitchOn", &T::bSwitchOn, Stored)
        .Field("loop", &T::loop, Stored);
}

bool USPlayAudioEventByTools_TA::audible() const { return bSwitchOn && !BaseProcLua::Instance(); }

void USPlayAudioEventByTools_TA::Describe(Type<USPlayAudioEventByTools_TA>& type) {
    type.Extends<USPlayAudioEvent_TA>();
}

}  // namespace kavrix
