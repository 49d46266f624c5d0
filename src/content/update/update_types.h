// Describes the update process and its permission panel.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterUpdateTypes(TypeRegistry& types);

}  // namespace kavrix
