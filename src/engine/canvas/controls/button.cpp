/*
 * Raises one event for a click and for a submit, each after its own check.
 */
#include "engine/canvas/controls/button.h"

#include "engine/reflect/type.h"

namespace kavrix {

void Button::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) onClick.Invoke();
}

void Button::OnSubmit(BaseEventData&) {
    // A submit has no pointer event to judge, so only the button's own state counts.
    if (IsUsable()) onClick.Invoke();
}

void Button::Describe(Type<Button>& type) {
    type.Extends<Selectable>()
        .Field("onClick", &Button::onClick, Script)
        .Method("OnPointerClick", &Button::OnPointerClick);
}

}  // namespace kavrix
