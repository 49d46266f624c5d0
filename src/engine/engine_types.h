// The one list of the engine's folders and what each describes.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

}  // namespace kavrix
