// Describes the layout groups, elements and fitters.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterLayoutTypes(TypeRegistry& types);

}  // namespace kavrix
