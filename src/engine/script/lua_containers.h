// What scripts can do with native lists, maps and functions.
#pragma once

namespace kavrix {

class LuaState;

void OpenContainers(LuaState& state);

}  // namespace kavrix
