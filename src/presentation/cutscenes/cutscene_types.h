// Describes the cut-scene roots and events, and adds the sequence operations to ResMgr.
#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterCutSceneTypes(TypeRegistry& types);

}  // namespace kavrix
