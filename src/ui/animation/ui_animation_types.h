// Describes the widget animations and the motion effects.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterUiAnimationTypes(TypeRegistry& types);

}  // namespace kavrix
