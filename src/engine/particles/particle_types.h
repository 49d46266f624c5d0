/*
 * Declares the single call that registers the particle types.
 */
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterParticleTypes(TypeRegistry& types);

}  // namespace kavrix
