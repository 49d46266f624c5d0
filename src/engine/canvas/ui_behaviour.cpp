/*
 * Carries a hook to the active UI behaviours of one object or of a whole tree, parents before
 * their children. An inactive object ends the walk for everything below it.
 */
#include "engine/canvas/ui_behaviour.h"

#include "engine/base/engine_log.h"
#include "engine/reflect/type.h"

namespace kavrix {

// Both walk by index, because a hook may add or remove components and children.
void UIBehaviour::NotifyObject(const GameObject& object, Notification hook) {
    if (!object.activeInHierarchy()) return;
    for (size_t i = 1; i < object.components().size(); ++i) {
        auto* behaviour = object.components()[i].As<UIBehaviour>();
        // Asked right before each call, since an earlier hook may have disabled this behaviour.
        if (behaviour && behaviour->IsActive()) Guarded("canvas notification", [&] { (behaviour->*hook)(); });
    }
}

void UIBehaviour::NotifyTree(const GameObject& root, Notification hook) {
    // NotifyObject asks the same, but only this return keeps the walk from the children.
    if (!root.activeInHierarchy()) return;
    NotifyObject(root, hook);
    for (size_t i = 0; i < root.children().size(); ++i) NotifyTree(*root.children()[i], hook);
}

void UIBehaviour::NotifyOwnTree(Notification hook, bool belowIsAsleep) const {
    if (belowIsAsleep) return NotifyObject(gameObject(), hook);
    NotifyTree(gameObject(), hook);
}

void UIBehaviour::Describe(Type<UIBehaviour>& type) {
    type.Extends<Behaviour>()
        .Property("rectTransform", &UIBehaviour::rectTransform)
        .Method("IsActive", &UIBehaviour::IsActive);
}

}  // namespace kavrix
