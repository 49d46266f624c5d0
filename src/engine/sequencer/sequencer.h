// Plays one sequence of a cut-scene: it moves a playhead over the events on the objects below its own, in game time.
#pragma once

#include "engine/reflect/event.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class SequenceEvent;

class Sequencer : public Behaviour {
public:
    // From where the playhead stands.
    void Play();
    void Pause();
    // Rewinds. Its notice is raised before this returns, whether or not anything was playing.
    void Stop();

    bool isPlaying() const { return _playing; }
    float duration() const { return _duration; }
    float runningTime() const { return _time; }
    // Events that the playhead leaves behind it are fired, and those now ahead of it undone.
    void SetRunningTime(float seconds);

    // A listener, like an event, may play, stop or destroy any sequence.
    Event<Sequencer&> started, paused, finished, stopped;

    static void Describe(Type<Sequencer>& type);

private:
    void Update() override;
    void GatherEvents();
    // False when a hook gave this sequencer another order, which then holds.
    bool ForEachEvent(bool backwards, const std::function<void(SequenceEvent&)>& visit);
    bool CatchUp();

    float _duration = 10;
    float _time = 0;
    bool _playing = false;
    unsigned _orders = 0;
    std::vector<Handle<SequenceEvent>> _events;  // by fire time
};

// Says which object the events below it act on. By custom it is named "Timelines for " and that object's name.
class TimelineContainer : public Component {
public:
    Handle<GameObject> affectedObject;

    static void Describe(Type<TimelineContainer>& type);
};

}  // namespace kavrix
