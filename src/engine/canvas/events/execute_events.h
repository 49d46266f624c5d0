// Sends a UI event to the handlers on a scene object. A null, destroyed or inactive target gets nothing.
#pragma once

#include "engine/canvas/events/event_handlers.h"

namespace kavrix {

class ExecuteEvents {
public:
    // Calls every handler on the target and answers whether there was one. A pointer event that comes without a
    // pointer's record is given a blank one.
    static bool Execute(Handle<GameObject> target, EventTriggerType type, BaseEventData& event);
    // Executes on the nearest object that handles the event, from `start` upward, and answers that object.
    static Handle<GameObject> ExecuteHierarchy(Handle<GameObject> start, EventTriggerType type, BaseEventData& event);

    static bool CanHandleEvent(Handle<GameObject> target, EventTriggerType type);
    static Handle<GameObject> GetEventHandler(Handle<GameObject> start, EventTriggerType type);

    static void Describe(Type<ExecuteEvents>& type);
};

}  // namespace kavrix
