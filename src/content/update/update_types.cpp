/*
 * Adds both classes to the registry in one chain, each under its class name without the namespace.
 */
#include "content/update/update_types.h"

#include "content/update/permission_comp.h"
#include "content/update/process_update.h"
#include "engine/reflect/type.h"

namespace kavrix {

void RegisterUpdateTypes(TypeRegistry& types) {
    types.Add<ProcessUpdate>("ProcessUpdate").Add<PermissionComp>("PermissionComp");
}

}  // namespace kavrix
