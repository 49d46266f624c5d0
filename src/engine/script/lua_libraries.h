// What a script finds besides the bound classes: native libraries, module loading, routines and the frame events.
#pragma once

#include <string_view>

namespace kavrix {

class LuaState;

void OpenLibraries(LuaState& state);

// Compiles the chunk that the machine's loader gives for `name` onto the stack; false when it gives none.
bool LoadChunk(LuaState& state, std::string_view name);

}  // namespace kavrix
