// The path finders' classes, for the scripts and for stored navigation graphs.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterPathfindingTypes(TypeRegistry& types);

}  // namespace kavrix
