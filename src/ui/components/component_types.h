/*
 * Declares the call that enters the interface components into a registry.
 */
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterWndComponentTypes(TypeRegistry& types);

}  // namespace kavrix
