// Describes the game's image.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterUiImageTypes(TypeRegistry& types);

}  // namespace kavrix
