/*
 * Declares the one call that registers the UI framework's types.
 */
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterWndFrameworkTypes(TypeRegistry& types);

}  // namespace kavrix
