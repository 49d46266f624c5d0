// Describes the controls.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterControlTypes(TypeRegistry& types);

}  // namespace kavrix
