// Describes the event system and its records.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterEventTypes(TypeRegistry& types);

}  // namespace kavrix
