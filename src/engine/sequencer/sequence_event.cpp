/*
 * Finds the sequencer and the affected object among an event's parents, and puts an event back to
 * waiting when its sequence is stopped or rewound.
 */
#include "engine/sequencer/sequence_event.h"

#include "engine/reflect/type.h"
#include "engine/sequencer/sequencer.h"

namespace kavrix {

Handle<Sequencer> SequenceEvent::sequence() const { return GetComponentInParent<Sequencer>(true); }

Handle<GameObject> SequenceEvent::affectedObject() const {
    const auto container = GetComponentInParent<TimelineContainer>(true);
    return container ? container->affectedObject : nullptr;
}

void SequenceEvent::Reset(void (SequenceEvent::*hook)()) {
    // The phase changes before the hook runs, so a reset from within the hook calls no second one.
    const Phase phase = std::exchange(_phase, Phase::Waiting);
    _interrupted = phase == Phase::Lasting;
    if (phase != Phase::Waiting) (this->*hook)();
}

void SequenceEvent::Describe(Type<SequenceEvent>& type) {
    type.Extends<Behaviour>()
        .Field("fireTime", &SequenceEvent::fireTime, Stored)
        .Field("duration", &SequenceEvent::duration, Stored);
}

}  // namespace kavrix
