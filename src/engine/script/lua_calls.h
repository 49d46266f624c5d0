// Calls from Lua into described members: choosing an overload, converting the arguments, pushing the results.
#pragma once

#include "engine/script/lua_state.h"

namespace kavrix {

// Makes the bridge's helpers for calls; once, before any script runs.
void OpenCalls(LuaState& state);
// Pushes the function that calls `binding.methods`.
void PushMethod(Binding binding);

// Bodies for LuaState::PushFunction. The first takes `Binding::methods`, the others `owner` and `member`.
int CallMethod(Binding& binding);
int GetMember(Binding& binding);
int SetMember(Binding& binding);
// The `__call` of a native std::function.
int CallNativeFunction(Binding& binding);

}  // namespace kavrix
