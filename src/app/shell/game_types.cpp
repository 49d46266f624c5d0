#include "app/shell/game_types.h"

#include "app/lua/lua_types.h"

namespace kavrix {

void RegisterGameTypes(TypeRegistry& types) {
    // One call to a line, lowest floor first.
    RegisterLuaTypes(types);
}

}  // namespace kavrix
