// Describes the resource manager, the bundle manager, the scene switcher and what they hand out.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterResourcesTypes(TypeRegistry& types);

}  // namespace kavrix
