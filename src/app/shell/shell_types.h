// Describes the engine hub, the scene entry and the launch process.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterShellTypes(TypeRegistry& types);

}  // namespace kavrix
