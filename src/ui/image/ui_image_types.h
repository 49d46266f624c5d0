// Describes the game's image and the effects that rework the mesh of a graphic.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterUiImageTypes(TypeRegistry& types);

}  // namespace kavrix
