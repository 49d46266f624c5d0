/*
 * Registers both singleton components; the manager's registered name differs from its C++
 * namespace.
 */
#include "core/core_types.h"

#include "core/async/async_op_manager.h"
#include "core/game_runtime.h"
#include "engine/reflect/type.h"

namespace kavrix {

void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<GameRuntime>("GameRuntime").Add<Async::AsyncOpManager>("Game.Core.Async.AsyncOpManager");
}

}  // namespace kavrix
