// Hands the UI events of its object to listeners. Events that it has no entry for pass on to the object's ancestors.
#pragma once

#include "engine/canvas/events/event_handlers.h"
#include "engine/reflect/event.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class EventTrigger : public Behaviour, public IAnyEventHandler {
public:
    struct Entry : Object {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<BaseEventData&> callback;  // for pointer, drag and scroll events the record is a PointerEventData

        static void Describe(Type<Entry>& type);
    };

    std::vector<std::shared_ptr<Entry>> triggers;

    // Appends an entry with that listener.
    void AddListener(EventTriggerType type, std::function<void(BaseEventData&)> listener);
    bool HasEntry(EventTriggerType type) const;

    bool Handles(EventTriggerType type) const override;
    void OnEvent(EventTriggerType type, BaseEventData& event) override;

    static void Describe(Type<EventTrigger>& type);
};

}  // namespace kavrix
