// The platform services' classes, for scripts and scenes.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& types);

}  // namespace kavrix
