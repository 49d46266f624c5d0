// The scripts' way into the engine's log: `Engine.Debug`.
#pragma once

namespace kavrix {

template <class T>
class Type;

struct DebugLog {
    static void Describe(Type<DebugLog>& type);
};

}  // namespace kavrix
