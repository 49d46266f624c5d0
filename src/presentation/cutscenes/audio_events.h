// The sequence events that play a clip from the affected object, keeping it in step with the playhead.
#pragma once

#include "engine/sequencer/sequence_event.h"

namespace kavrix {

class AudioClip;
class AudioSource;

class USPlayAudioEvent_TA : public SequenceEvent {
public:
    static void Describe(Type<USPlayAudioEvent_TA>& type);
    std::shared_ptr<AudioClip> audioClip;
    bool bSwitchOn = true;
    bool loop = false;

protected:
    virtual bool audible() const { return bSwitchOn; }
    // Where the clip is started when the playhead is `time` into the event.
    virtual float StartTime(float time) const;

private:
    void Awake() override { FitDuration(); }
    void Update() override { FitDuration(); }
    void FitDuration();

    void FireEvent() override;
    void ProcessEvent(float time) override;
    void ManuallySetTime(float time) override;
    void PauseEvent() override;
    void ResumeEvent() override;
    void StopEvent() override { EndEvent(); }
    void EndEvent() override;
    void UndoEvent() override;

    // Null while the event is not audible, or has no object.
    AudioSource* AudibleSource() const;
    AudioSource* Source() const;

    bool wasPlaying = false;
};

// Sounds only where the game's scripts are not running: in tool and preview scenes.
class USPlayAudioEventByTools_TA : public USPlayAudioEvent_TA {
public:
    static void Describe(Type<USPlayAudioEventByTools_TA>& type);

private:
    bool audible() const override;
    float StartTime(float time) const override { return time; }
};

}  // namespace kavrix
