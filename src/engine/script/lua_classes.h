// Described classes as Lua sees them: a table for each class, a metatable for its instances. A member is bound when a
// script first asks for it, so a machine starts quickly however many classes there are.
#pragma once

#include "engine/script/lua_state.h"

namespace kavrix {

// Puts every visible class at its dotted path.
void OpenClasses(LuaState& state);

void PushClassTable(LuaState& state, const ClassInfo& info);
// A registry reference.
int MetatableOf(LuaState& state, const ClassInfo& info, bool finalize);
// Null when the value is no class table.
const ClassInfo* ClassAt(LuaState& state, int index);

}  // namespace kavrix
