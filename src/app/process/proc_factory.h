// Makes the process for an id: a native class of the id's name where one is registered, otherwise a Lua process.
#pragma once

#include "app/process/base_proc.h"

namespace kavrix {

class ProcFactory {
public:
    // Finds the native processes among the described classes.
    static void AutoRegist();
    // Null, with an error logged, when the id's Lua module cannot be bound.
    static std::shared_ptr<CBaseProc> CreateProc(EProcID id);
    static int count();
};

}  // namespace kavrix
