// Describes the classes of this folder.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterCoreTypes(TypeRegistry& types);

}  // namespace kavrix
