// Describes the sequencer and its timelines.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterSequencerTypes(TypeRegistry& types);

}  // namespace kavrix
