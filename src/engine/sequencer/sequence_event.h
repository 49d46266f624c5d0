// Something that happens at a time of the sequence above it, and may last. Each hook is an error boundary.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class Sequencer;

class SequenceEvent : public Behaviour {
public:
    // A duration that lasts until the sequence is over.
    static constexpr float kOpenEnded = -1;

    Handle<Sequencer> sequence() const;
    // That of the nearest container; may be empty.
    Handle<GameObject> affectedObject() const;

    float fireTime = 0;
    float duration = kOpenEnded;

    static void Describe(Type<SequenceEvent>& type);

protected:
    virtual void FireEvent() {}
    // Each frame while the event lasts, the first and the last included; `time` counts from the fire time.
    virtual void ProcessEvent([[maybe_unused]] float time) {}
    // Its time is up, or the sequence's.
    virtual void EndEvent() {}
    // These three come only while it lasts.
    virtual void PauseEvent() {}
    virtual void ResumeEvent() {}
    virtual void ManuallySetTime([[maybe_unused]] float time) {}
    // These two come once it has fired: the sequence is stopped, or rewound to before the fire time.
    virtual void StopEvent() {}
    virtual void UndoEvent() {}

    // In StopEvent and UndoEvent: whether the event was cut short.
    bool interrupted() const { return _interrupted; }

private:
    friend class Sequencer;
    enum class Phase { Waiting, Lasting, Over };

    void Reset(void (SequenceEvent::*hook)());

    Phase _phase = Phase::Waiting;
    bool _interrupted = false;
};

}  // namespace kavrix
