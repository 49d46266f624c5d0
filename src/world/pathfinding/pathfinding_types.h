// The tile searches' classes, for the scripts.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterPathfindingTypes(TypeRegistry& types);

}  // namespace kavrix
