/*
 * Declares the one call that registers the map types.
 */
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterMapTypes(TypeRegistry& types);

}  // namespace kavrix
