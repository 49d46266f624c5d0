// Describes the avatar, its records and the previews, and gives `ResMgr` the model gets and pools.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterCharacterTypes(TypeRegistry& types);

}  // namespace kavrix
