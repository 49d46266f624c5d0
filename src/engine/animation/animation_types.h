// Describes clips, their players, skinned meshes, levels of detail and vertex animation.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace kavrix
