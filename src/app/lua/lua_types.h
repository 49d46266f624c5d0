// Describes the Lua host and its calls.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterLuaTypes(TypeRegistry& types);

}  // namespace kavrix
