// Describes scenes, their objects and the script forms of finding, cloning and destroying them.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterSceneTypes(TypeRegistry& types);

}  // namespace kavrix
