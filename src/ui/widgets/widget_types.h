// Describes the atlases, pickers, slots and scroll views.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterWidgetTypes(TypeRegistry& types);

}  // namespace kavrix
