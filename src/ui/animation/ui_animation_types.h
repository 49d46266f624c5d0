// Describes the widget animations, the motion effects and the mesh effects.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterUiAnimationTypes(TypeRegistry& types);

}  // namespace kavrix
