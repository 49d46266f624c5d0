/*
 * Registers and unregisters the object under the same name, passing itself to both calls.
 */
#include "devtools/console/watch_var.h"

#include "devtools/console/debug_console_base_behaviour.h"

namespace kavrix {

WatchVar::WatchVar(std::string name) : _name(std::move(name)) {
    // Runs before the derived value exists, so registration must not call GetValue.
    DebugConsoleBaseBehaviour::RegisterWatchVar(_name, *this);
}

WatchVar::~WatchVar() { DebugConsoleBaseBehaviour::UnRegisterWatchVar(_name, this); }

}  // namespace kavrix
