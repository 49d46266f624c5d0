// Describes the roots of reflection and what engine/base offers scripts and stored files.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterReflectTypes(TypeRegistry& types);

}  // namespace kavrix
