// A control that reports clicks.
#pragma once

#include "engine/canvas/controls/selectable.h"
#include "engine/reflect/event.h"

namespace kavrix {

// Pointer clicks and submits end in the same event, so a listener cannot tell them apart.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    // Listeners are added directly, as Dropdown::MakeBlocker does.
    Event<> onClick;

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData& event) override;

    static void Describe(Type<Button>& type);
};

}  // namespace kavrix
