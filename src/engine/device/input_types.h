// Describes keys, touches and Input.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& types);

}  // namespace kavrix
