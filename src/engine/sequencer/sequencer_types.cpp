/*
 * Enters the sequencer, its container and its events in the type registry under "Engine." names;
 * the key nested in a timeline extends its owner's name.
 */
#include "engine/sequencer/sequencer_types.h"

#include "engine/reflect/type.h"
#include "engine/sequencer/sequencer.h"
#include "engine/sequencer/timelines.h"

namespace kavrix {

void RegisterSequencerTypes(TypeRegistry& types) {
    types.Add<Sequencer>("Engine.Sequencer")
        .Add<TimelineContainer>("Engine.TimelineContainer")
        .Add<SequenceEvent>("Engine.SequenceEvent")
        .Add<PoseTimeline>("Engine.PoseTimeline")
        .Add<PoseTimeline::Key>("Engine.PoseTimeline.Key")
        .Add<PlayClipEvent>("Engine.PlayClipEvent");
}

}  // namespace kavrix
