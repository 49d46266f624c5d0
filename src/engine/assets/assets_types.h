#pragma once

namespace kavrix {

class TypeRegistry;

void RegisterAssetsTypes(TypeRegistry& types);
// For each run: texts, prefabs, scenes, data assets and manifests.
void AddCoreImporters();

}  // namespace kavrix
