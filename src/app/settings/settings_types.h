// Describes the settings of the application and of the player.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterSettingsTypes(TypeRegistry& types);

}  // namespace kavrix
