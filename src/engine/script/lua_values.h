// Native values onto the Lua stack and back, guided by their TypeInfo. Nothing here runs a script's code.
#pragma once

#include "engine/script/lua_state.h"

namespace kavrix {

// How well a Lua value suits a type. Among overloads the highest sum wins, and of equals the first described.
enum Fit { kNoFit, kLooseFit, kLossyFit, kWideFit, kCloseFit, kExactFit };

void Push(LuaState& state, const TypeInfo& type, const void* value);
void PushValue(LuaState& state, const Value& value);

// `index` is absolute, and `out` a default value of the type. A view of text is good while the Lua string is.
Fit Read(LuaState& state, int index, const TypeInfo& type, void* out);
Value ReadValue(LuaState& state, int index);

// "expected Engine.Vector3, got a destroyed Engine.GameObject".
std::string Mismatch(LuaState& state, int index, const TypeInfo& wanted);
// A value of `type` in `frame`; throws when the Lua value does not fit.
void* ReadOrThrow(LuaState& state, int index, const TypeInfo& type, class ValueFrame& frame);

}  // namespace kavrix
