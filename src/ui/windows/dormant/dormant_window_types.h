// Describes the native windows that no window id opens: WndFormFactory::Register would put one to use. Scripts do not
// see the classes, whose names belong to the Lua modules that serve those ids.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterDormantWindowTypes(TypeRegistry& types);

}  // namespace kavrix
