/*
 * Runs events along a timeline: each waits, lasts from its fire time, and is over when its
 * duration or the sequence ends. Update moves the time, and CatchUp turns it into calls to the
 * events. Play, Pause, Stop and SetRunningTime are orders that raise `_orders`; a walk over the
 * events ends when it sees the count change. So a hook may give orders itself, and the interrupted
 * walk sends no signal.
 */
#include "engine/sequencer/sequencer.h"

#include <algorithm>

#include "engine/base/frame_time.h"
#include "engine/reflect/type.h"
#include "engine/sequencer/sequence_event.h"

namespace kavrix {

void Sequencer::Play() {
    if (std::exchange(_playing, true)) return;
    ++_orders;
    GatherEvents();
    const bool undisturbed = ForEachEvent(false, [](SequenceEvent& event) {
        if (event._phase == SequenceEvent::Phase::Lasting) event.ResumeEvent();
    });
    if (undisturbed) started.Invoke(*this);
}

void Sequencer::Pause() {
    if (!std::exchange(_playing, false)) return;
    ++_orders;
    const bool undisturbed = ForEachEvent(false, [](SequenceEvent& event) {
        if (event._phase == SequenceEvent::Phase::Lasting) event.PauseEvent();
    });
    if (undisturbed) paused.Invoke(*this);
}

void Sequencer::Stop() {
    ++_orders;
    _playing = false;
    _time = 0;
    if (ForEachEvent(true, [](SequenceEvent& event) { event.Reset(&SequenceEvent::StopEvent); })) stopped.Invoke(*this);
}

void Sequencer::SetRunningTime(float seconds) {
    ++_orders;
    // With a duration of 10, 12 becomes 10 and -3 becomes 0.
    _time = seconds > 0 ? std::min(seconds, _duration) : 0;
    GatherEvents();
    const bool undisturbed = ForEachEvent(true, [this](SequenceEvent& event) {
        // At zero even events that fire at 0 are undone; they fire again from the next Update that
        // plays.
        if (event.fireTime > _time || _time == 0) return event.Reset(&SequenceEvent::UndoEvent);
        if (event._phase == SequenceEvent::Phase::Lasting) event.ManuallySetTime(_time - event.fireTime);
    });
    if (undisturbed && _time > 0) CatchUp();
}

void Sequencer::Update() {
    if (!_playing) return;
    _time = std::min(_time + Time::deltaTime(), _duration);
    if (!CatchUp() || _time < _duration) return;
    _playing = false;
    // Open-ended events are ended here, since CatchUp leaves a negative duration running.
    const bool undisturbed = ForEachEvent(false, [](SequenceEvent& event) {
        if (event._phase != SequenceEvent::Phase::Lasting) return;
        event._phase = SequenceEvent::Phase::Over;
        event.EndEvent();
    });
    if (undisturbed) finished.Invoke(*this);
}

bool Sequencer::CatchUp() {
    using enum SequenceEvent::Phase;
    return ForEachEvent(false, [this, orders = _orders](SequenceEvent& event) {
        const float time = _time - event.fireTime;
        if (event._phase == Waiting && time >= 0) {
            // Set before the hook, so that an event whose FireEvent fails is not fired again in
            // the next frame.
            event._phase = Lasting;
            event.FireEvent();
        }
        // Asked again after each hook, which may have given an order or destroyed the event. A
        // late frame can do everything in one visit: with fire time 2, duration 3 and the time at
        // 5.5, the event fires, is processed at 3.5 and ends.
        const auto lasts = [&] { return _orders == orders && event.alive() && event._phase == Lasting; };
        if (lasts()) event.ProcessEvent(time);
        if (!lasts() || event.duration < 0 || time < event.duration) return;
        event._phase = Over;
        event.EndEvent();
    });
}

void Sequencer::GatherEvents() {
    _events = GetComponentsInChildren<SequenceEvent>(true);
    // Events under a nested sequencer belong to that one.
    std::erase_if(_events, [this](const auto& event) { return event->sequence() != this; });
    std::ranges::stable_sort(_events, {}, [](const auto& event) { return event->fireTime; });
}

bool Sequencer::ForEachEvent(bool backwards, const std::function<void(SequenceEvent&)>& visit) {
    // Only an order changes the list, and that ends the walk.
    const unsigned orders = _orders;
    for (size_t i = 0; i < _events.size(); ++i) {
        // A destroyed event leaves an empty handle, which is skipped.
        SequenceEvent* event = _events[backwards ? _events.size() - 1 - i : i].get();
        if (event) Guarded("sequence event", [&] { visit(*event); });
        if (_orders != orders || !alive()) return false;
    }
    return true;
}

void Sequencer::Describe(Type<Sequencer>& type) {
    type.Extends<Behaviour>()
        .Field("duration", &Sequencer::_duration, Stored | Script | ReadOnly)
        .Property("isPlaying", &Sequencer::isPlaying)
        .Property("runningTime", &Sequencer::runningTime, &Sequencer::SetRunningTime)
        .Method("Play", &Sequencer::Play)
        .Method("Pause", &Sequencer::Pause)
        .Method("Stop", &Sequencer::Stop);
}

void TimelineContainer::Describe(Type<TimelineContainer>& type) {
    type.Extends<Component>().Field("affectedObject", &TimelineContainer::affectedObject, Stored | Script);
}

}  // namespace kavrix
