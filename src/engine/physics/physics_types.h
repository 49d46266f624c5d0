/*
 * Declares the one call that enters the physics classes into a registry.
 */
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace kavrix
