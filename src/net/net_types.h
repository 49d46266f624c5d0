// The network layer's classes, for the scripts.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterNetTypes(TypeRegistry& types);

}  // namespace kavrix
