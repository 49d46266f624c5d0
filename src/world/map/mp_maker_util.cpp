/*
 * Creates objects on their parent's layer and shortens class names for them.
 */
#include "world/map/mp_maker_util.h"

#include "core/text/vq_string.h"
#include "engine/reflect/class_info.h"

namespace kavrix {

GameObject& MPMakerUtil::AddChild(GameObject* parent) {
    GameObject& child = GameObject::Create("GameObject", parent ? &parent->transform() : nullptr);
    if (parent) child.SetLayer(parent->layer());
    return child;
}

std::string MPMakerUtil::GetName(const ClassInfo& type) {
    // At most one prefix is cut, so "Engine.UIPanel" becomes "UIPanel" and not "Panel".
    for (const std::string_view prefix : {"UI", "Engine."}) {
        if (VQString::CustomStartsWith(type.name(), prefix)) return type.name().substr(prefix.size());
    }
    return type.name();
}

}  // namespace kavrix
