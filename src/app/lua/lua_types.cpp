/*
 * Registers LuaManager and Util in the given registry under their own class names.
 */
#include "app/lua/lua_types.h"

#include "app/lua/lua_manager.h"
#include "app/lua/util.h"
#include "engine/reflect/type.h"

namespace kavrix {

void RegisterLuaTypes(TypeRegistry& types) { types.Add<LuaManager>("LuaManager").Add<Util>("Util"); }

}  // namespace kavrix
