#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterWebTypes(TypeRegistry& types);

}  // namespace kavrix
