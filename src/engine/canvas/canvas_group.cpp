/*
 * Folds the active groups at and above an object into one effect, and tells canvases and
 * behaviours when a group comes, goes or has a flag changed through Set.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/canvas/canvas.h"
#include "engine/reflect/type.h"

namespace kavrix {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const GameObject* each = &object; each; each = each->parent()) {
        const auto* group = each->FindComponent<CanvasGroup>();
        // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk.
        if (!group || !group->IsActive()) continue;
        effect.alpha *= group->_alpha;
        effect.interactable &= group->_interactable;
        effect.blocksRaycasts &= group->_blocksRaycasts;
        // Checked after the group's own values count: 0.5 below 0.8 gives 0.4, or 0.5 if the lower
        // one ignores its parents.
        if (group->_ignoreParentGroups) break;
    }
    return effect;
}

void CanvasGroup::Set(bool& field, bool value) {
    if (Change(field, value) && IsActive()) AnnounceChange();
}

void CanvasGroup::AnnounceChange(bool belowIsAsleep) {
    // The batch lists active groups when it collects its order; alpha is polled instead.
    Canvas::InvalidateDrawOrder(gameObject());
    NotifyOwnTree(&UIBehaviour::OnCanvasGroupChanged, belowIsAsleep);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    using T = CanvasGroup;
    constexpr Use kBoth = Script | Stored;
    type.Extends<UIBehaviour>()
        .Property("alpha", &T::alpha, &T::SetAlpha, kBoth)
        .Property("interactable", &T::interactable, &T::SetInteractable, kBoth)
        .Property("blocksRaycasts", &T::blocksRaycasts, &T::SetBlocksRaycasts, kBoth)
        .Property("ignoreParentGroups", &T::ignoreParentGroups, &T::SetIgnoreParentGroups, kBoth);
}

}  // namespace kavrix
