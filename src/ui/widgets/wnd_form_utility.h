// The atlases of the built-in resources, kept for the run, and a few look-ups in the hierarchy.
#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace kavrix {

class Sprite;
class WndFormAtlas;

class WndFormUtility {
public:
    // The prefab "Atlases/" + name. That it is missing is logged once.
    static Handle<WndFormAtlas> GetAtlas(const std::string& atlasName);
    // A sprite that the atlas lacks is logged every time.
    static std::shared_ptr<Sprite> LoadSprite(const std::string& atlasName, const std::string& spriteName);
    static void ClearAtlas(const std::string& atlasName);
    static void ClearAllAtlas();

    // On the object itself or its nearest ancestor, active or not.
    template <class T>
    static Handle<T> FindInParents(Handle<GameObject> object) {
        return object ? object->GetComponentInParent<T>(true) : nullptr;
    }
    // "Class/method".
    static std::string GetFuncName(const Object* object, std::string_view method);
    // "Root\Panel\Object".
    static std::string GetHierarchy(Handle<GameObject> object);
};

}  // namespace kavrix
