/*
 * Runs the listeners in `triggers` whose event type matches. The dispatcher first asks Handles
 * whether this component wants an event, and calls OnEvent only if so. Handles also accepts some
 * events that have no entry, because later ones depend on them; OnEvent then calls nothing.
 */
#include "engine/canvas/events/event_trigger.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace kavrix {

void EventTrigger::AddListener(EventTriggerType type, std::function<void(BaseEventData&)> listener) {
    if (!listener) throw std::invalid_argument("An event trigger's listener must be a function");
    // Entries are not merged: two listeners for one type make two entries, which run in the order
    // they were added.
    Entry& entry = *triggers.emplace_back(std::make_shared<Entry>());
    entry.eventID = type;
    entry.callback.AddListener(std::move(listener));
}

bool EventTrigger::HasEntry(EventTriggerType type) const {
    return std::ranges::any_of(triggers, [type](const auto& entry) { return entry && entry->eventID == type; });
}

// A release goes only to whoever took the press, and the ends of a drag only to whoever takes the drag.
bool EventTrigger::Handles(EventTriggerType type) const {
    using enum EventTriggerType;
    // With only a PointerClick entry, PointerDown must be accepted too, or an ancestor could take
    // the press.
    return HasEntry(type) || (type == PointerDown && (HasEntry(PointerUp) || HasEntry(PointerClick))) ||
           (type == Drag && (HasEntry(InitializePotentialDrag) || HasEntry(BeginDrag) || HasEntry(EndDrag)));
}

void EventTrigger::OnEvent(EventTriggerType type, BaseEventData& event) {
    // Iterates over a copy, so a listener may add or remove entries; the shared pointers keep
    // removed ones alive, and added ones wait for the next event.
    for (const auto& entry : std::vector(triggers)) {
        if (entry && entry->eventID == type) entry->callback.Invoke(event);
    }
}

void EventTrigger::Entry::Describe(Type<Entry>& type) {
    type.Extends<Object>()
        .Constructor<>()
        .Field("eventID", &Entry::eventID, Script)
        .Field("callback", &Entry::callback, Script);
}

void EventTrigger::Describe(Type<EventTrigger>& type) {
    type.Extends<Behaviour>()
        .Field("triggers", &EventTrigger::triggers, Script)
        .Method("AddListener", &EventTrigger::AddListener);
}

}  // namespace kavrix
