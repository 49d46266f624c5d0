/*
 * Enters the three shell classes in the type registry, each under the name given here, in one
 * chain.
 */
#include "app/shell/shell_types.h"

#include "app/shell/process_lunch_game.h"
#include "app/shell/scene_entry.h"
#include "engine/reflect/type.h"

namespace kavrix {

void RegisterShellTypes(TypeRegistry& types) {
    types.Add<VQEngineUnity>("VQEngineUnity").Add<Main>("Main").Add<ProcessLunchGame>("ProcessLunchGame");
}

}  // namespace kavrix
