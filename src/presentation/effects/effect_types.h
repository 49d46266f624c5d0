/*
 * Declares the one function that registers the effect types.
 */
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterEffectTypes(TypeRegistry& types);

}  // namespace kavrix
