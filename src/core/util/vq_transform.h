// Finding children by name, and components that an object may still lack.
#pragma once

#include <string_view>

#include "engine/scene/game_object.h"

namespace kavrix {

struct VQTransform {
    // The first match in order; with `recursive`, a child's own children come before its next sibling.
    static Handle<Transform> GetChildTransformByName(const Transform& parent, std::string_view name, bool recursive);
};

struct GameObjectExtension {
    static Component& GetOrAddComponent(GameObject& object, const ClassInfo& type);
    template <class T>
    static T& GetOrAddComponent(GameObject& object) {
        return object.GetOrAddComponent<T>();
    }
};

}  // namespace kavrix
