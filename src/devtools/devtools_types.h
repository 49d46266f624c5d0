// Describes the developers' tools.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterDevtoolsTypes(TypeRegistry& types);

}  // namespace kavrix
