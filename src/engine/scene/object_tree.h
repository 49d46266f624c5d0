// Object trees from JSON: the stored form of layouts, prefabs and scenes. An object is
//
//     {"name": "Title", "active": true, "tag": "Untagged", "layer": "UI",
//      "transform": {"localPosition": [0, 1, 0], "localEulerAngles": [0, 90, 0], "localScale": [1, 1, 1]},
//      "components": [{"type": "Engine.Text", "text": "Hello"}],
//      "children": [...]}
//
// with every key optional. "rect" in place of "transform" gives an Engine.RectTransform; the layer is the parent's
// unless given; "prefab": "<asset>" starts from a clone of that prefab, where "components" then change those of the
// same class. A reference to an object of the document is "@." (the object itself), "@Panel/Title" (a path from the
// root; in a scene it begins with a root's name) or "@Title" (the nearest of that name: below the object first, then
// below each ancestor). It gives the component that the field wants; "@Title:Engine.Text" names the class.
#pragma once

#include "engine/reflect/serializer.h"
#include "engine/scene/prefab.h"

namespace kavrix {

// Both throw LoadError, naming object and field, and then leave nothing behind.
std::shared_ptr<Prefab> LoadPrefab(const Json& root, AssetResolver* assets = nullptr);
// `objects` is an array of roots. No hook runs before all of them are complete.
void LoadSceneObjects(const Json& objects, Scene& scene, AssetResolver* assets = nullptr);

}  // namespace kavrix
