/*
 * Copies templates and switches canvas groups, where an empty handle or a missing group counts as
 * closed.
 */
#include "ui/widgets/layout_parts.h"

#include "engine/canvas/canvas_group.h"

namespace kavrix {
namespace {

Handle<CanvasGroup> GroupOf(Handle<GameObject> object) {
    return object ? object->GetComponent<CanvasGroup>() : nullptr;
}

}  // namespace

GameObject& ShowCopy(const GameObject& pattern, GameObject& parent) {
    GameObject& copy = Instantiate(pattern, &parent.transform());
    // A copy of a hidden pattern is hidden too, so it is switched on here; the pattern stays as it
    // is.
    copy.SetActive(true);
    return copy;
}

void OpenGroup(Handle<GameObject> object, bool open) {
    const auto group = GroupOf(object);
    if (!group) return;
    group->SetAlpha(open ? 1 : 0);
    group->SetInteractable(open);
    group->SetBlocksRaycasts(open);
}

bool IsGroupOpen(Handle<GameObject> object) {
    const auto group = GroupOf(object);
    return group && group->interactable();
}

}  // namespace kavrix
