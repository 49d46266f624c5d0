/*
 * Declares the call that adds window classes to a registry.
 */
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterWindowTypes(TypeRegistry& types);

}  // namespace kavrix
