// The one list of the game's folders and what each describes.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterGameTypes(TypeRegistry& types);

}  // namespace kavrix
