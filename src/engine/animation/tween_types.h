// Describes the value tweens.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterTweenTypes(TypeRegistry& types);

}  // namespace kavrix
