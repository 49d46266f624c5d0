/*
 * Enters the event classes and enums in the type registry, each under a full name that starts with
 * "Engine.". The handler interfaces are not entered, since events reach them through the table of
 * ExecuteEvents.
 */
#include "engine/canvas/events/event_types.h"

#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/event_trigger.h"
#include "engine/canvas/events/execute_events.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "engine/reflect/type.h"

namespace kavrix {

void RegisterEventTypes(TypeRegistry& types) {
    // The name is given by hand and is not derived from the C++ type, so renaming a class leaves
    // its registered name as it was. The nested Entry is added separately from EventTrigger, with
    // the outer class in its name.
    types.Add<RaycastResult>("Engine.RaycastResult")
        .Add<BaseEventData>("Engine.BaseEventData")
        .Add<PointerEventData>("Engine.PointerEventData")
        .Add<ExecuteEvents>("Engine.ExecuteEvents")
        .Add<EventSystem>("Engine.EventSystem")
        .Add<GraphicRaycaster>("Engine.GraphicRaycaster")
        .Add<EventTrigger>("Engine.EventTrigger")
        .Add<EventTrigger::Entry>("Engine.EventTrigger.Entry");
    // Each name is paired with the C++ constant and not with a number, so the values follow the
    // declaration: Left is 0, Right 1 and Middle 2.
    types.AddEnum<PointerEventData::InputButton>("Engine.PointerEventData.InputButton",
                                                 {{"Left", PointerEventData::InputButton::Left},
                                                  {"Right", PointerEventData::InputButton::Right},
                                                  {"Middle", PointerEventData::InputButton::Middle}});
    // A new event type must be listed here as well as in the enum, as nothing derives this list
    // from it. The numbers have a gap, from Deselect at 10 to InitializePotentialDrag at 12, which
    // needs no filler because the pairs carry the values.
    types.AddEnum<EventTriggerType>("Engine.EventTriggerType",
                                    {{"PointerEnter", EventTriggerType::PointerEnter},
                                     {"PointerExit", EventTriggerType::PointerExit},
                                     {"PointerDown", EventTriggerType::PointerDown},
                                     {"PointerUp", EventTriggerType::PointerUp},
                                     {"PointerClick", EventTriggerType::PointerClick},
                                     {"Drag", EventTriggerType::Drag},
                                     {"Drop", EventTriggerType::Drop},
                                     {"Scroll", EventTriggerType::Scroll},
                                     {"UpdateSelected", EventTriggerType::UpdateSelected},
                                     {"Select", EventTriggerType::Select},
                                     {"Deselect", EventTriggerType::Deselect},
                                     {"InitializePotentialDrag", EventTriggerType::InitializePotentialDrag},
                                     {"BeginDrag", EventTriggerType::BeginDrag},
                                     {"EndDrag", EventTriggerType::EndDrag},
                                     {"Submit", EventTriggerType::Submit},
                                     {"Cancel", EventTriggerType::Cancel}});
}

}  // namespace kavrix
