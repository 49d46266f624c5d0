// Describes the math types, for scripts and for JSON.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterMathTypes(TypeRegistry& types);

}  // namespace kavrix
