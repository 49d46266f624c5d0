/*
 * Locks the machine for the length of one beat, and raises nothing when it is gone.
 */
#include "engine/script/lua_looper.h"

#include "engine/reflect/type.h"

namespace kavrix {

void LuaLooper::Raise(std::string_view beat) {
    if (const auto machine = _machine.lock()) machine->RaiseBeat(beat);
}

void LuaLooper::Describe(Type<LuaLooper>& type) { type.Extends<Behaviour>().NativeOnly(); }

}  // namespace kavrix
