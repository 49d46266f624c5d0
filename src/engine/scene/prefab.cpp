/*
 * Builds a prefab around a single root object that holds just a Transform, and destroys that tree
 * at once when the asset unloads.
 */
#include "engine/scene/prefab.h"

#include "engine/reflect/type.h"
#include "engine/scene/object_tree_builder.h"

namespace kavrix {

std::shared_ptr<Prefab> Prefab::Create(std::string name) {
    return ObjectTreeBuilder::MakePrefab(ObjectTreeBuilder::MakeObject(std::move(name), std::make_unique<Transform>()));
}

void Prefab::OnUnload() { DestroyImmediate(_root); }

void Prefab::Describe(Type<Prefab>& type) { type.Extends<Asset>().Property("root", &Prefab::root); }

}  // namespace kavrix
