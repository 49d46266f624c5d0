/*
 * Ties each physics class to the dotted name by which scripts and JSON refer to it, so changing a
 * string here cuts off whatever still uses the old name.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/reflect/type.h"

namespace kavrix {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<Physics>("Engine.Physics")
        .Add<RaycastHit>("Engine.RaycastHit")
        .Add<Collider>("Engine.Collider")
        .Add<BoxCollider>("Engine.BoxCollider")
        .Add<SphereCollider>("Engine.SphereCollider")
        .Add<CapsuleCollider>("Engine.CapsuleCollider")
        .Add<MeshCollider>("Engine.MeshCollider");
}

}  // namespace kavrix
