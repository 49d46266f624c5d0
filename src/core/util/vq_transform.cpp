/*
 * Searches the object tree by name, and finds a component on an object or adds it.
 */
#include "core/util/vq_transform.h"

#include "engine/reflect/class_info.h"

namespace kavrix {

Handle<Transform> VQTransform::GetChildTransformByName(const Transform& parent, std::string_view name, bool recursive) {
    for (const auto& child : parent.gameObject().children()) {
        if (child->name() == name) return child->transform();
        if (!recursive) continue;
        // A match deep under this child ends the search before later siblings are looked at; an
        // empty result moves on to the next one.
        if (const auto found = GetChildTransformByName(child->transform(), name, true)) return found;
    }
    return nullptr;
}

Component& GameObjectExtension::GetOrAddComponent(GameObject& object, const ClassInfo& type) {
    for (const auto& component : object.components()) {
        // IsA also accepts a component of a derived class, so asking for a base type does not add
        // a second component beside it.
        if (component->GetClass().IsA(type)) return *component;
    }
    return object.AddComponent(type);
}

}  // namespace kavrix
