/*
 * Declares the call that registers the AR components as types.
 */
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterArTypes(TypeRegistry& types);

}  // namespace kavrix
