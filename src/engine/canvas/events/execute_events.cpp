/*
 * Delivers a UI event to the components of one object. A table gives for each event type the test
 * for its handler interface and the call into it; Receives uses the first to choose components,
 * and Deliver uses the second. Execute gathers the receivers and then calls them, while
 * GetEventHandler climbs from an object to the nearest one that has a receiver. ExecuteHierarchy
 * joins the two.
 */
#include "engine/canvas/events/execute_events.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/engine_log.h"
#include "engine/reflect/type.h"
#include "engine/scene/behaviour.h"

namespace kavrix {
namespace {

// How one kind of event reaches its interface.
struct EventKind {
    EventTriggerType type;
    const char* name;
    // Whether the handler takes a PointerEventData. Execute must honour this before `call`, which
    // casts the record without a check.
    bool needsPointer;
    bool (*isHandler)(const Object&);
    void (*call)(Component&, BaseEventData&);
};

// Left undefined, so that a method of any other shape than the one below does not compile.
template <auto kMethod>
struct KindOf;

// Takes the interface and the record type from the method pointer itself, so a table row cannot
// pair a method with the wrong interface.
template <class Handler, class Data, void (Handler::*kMethod)(Data&)>
struct KindOf<kMethod> {
    static constexpr EventKind Named(EventTriggerType type, const char* name) {
        return {type, name, std::is_same_v<Data, PointerEventData>, detail::IsInstance<Handler>,
                [](Component& handler, BaseEventData& event) {
                    (dynamic_cast<Handler&>(handler).*kMethod)(static_cast<Data&>(event));
                }};
    }
};

using enum EventTriggerType;
// Rows are found by their type, so their order is free, but an event type without a row makes
// KindFor throw.
constexpr EventKind kKinds[] = {
    KindOf<&IPointerEnterHandler::OnPointerEnter>::Named(PointerEnter, "OnPointerEnter"),
    KindOf<&IPointerExitHandler::OnPointerExit>::Named(PointerExit, "OnPointerExit"),
    KindOf<&IPointerDownHandler::OnPointerDown>::Named(PointerDown, "OnPointerDown"),
    KindOf<&IPointerUpHandler::OnPointerUp>::Named(PointerUp, "OnPointerUp"),
    KindOf<&IPointerClickHandler::OnPointerClick>::Named(PointerClick, "OnPointerClick"),
    KindOf<&IInitializePotentialDragHandler::OnInitializePotentialDrag>::Named(InitializePotentialDrag,
                                                                               "OnInitializePotentialDrag"),
    KindOf<&IBeginDragHandler::OnBeginDrag>::Named(BeginDrag, "OnBeginDrag"),
    KindOf<&IDragHandler::OnDrag>::Named(Drag, "OnDrag"),
    KindOf<&IEndDragHandler::OnEndDrag>::Named(EndDrag, "OnEndDrag"),
    KindOf<&IDropHandler::OnDrop>::Named(Drop, "OnDrop"),
    KindOf<&IScrollHandler::OnScroll>::Named(Scroll, "OnScroll"),
    KindOf<&ISelectHandler::OnSelect>::Named(Select, "OnSelect"),
    KindOf<&IDeselectHandler::OnDeselect>::Named(Deselect, "OnDeselect"),
    KindOf<&IUpdateSelectedHandler::OnUpdateSelected>::Named(UpdateSelected, "OnUpdateSelected"),
    KindOf<&ISubmitHandler::OnSubmit>::Named(Submit, "OnSubmit"),
    KindOf<&ICancelHandler::OnCancel>::Named(Cancel, "OnCancel"),
};

// The type may be a bare number from a script: 11, which the enum leaves out, ends in the
// exception.
const EventKind& KindFor(EventTriggerType type) {
    const auto* kind = std::ranges::find(kKinds, type, &EventKind::type);
    if (kind != std::end(kKinds)) return *kind;
    throw std::invalid_argument("There is no UI event " + std::to_string(static_cast<int>(type)));
}

bool Receives(const Component& component, const EventKind& kind) {
    if (!component.alive() || !component.gameObject().activeInHierarchy()) return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    // A component that is not a Behaviour has no enabled flag to check, and counts as enabled.
    if (behaviour && !behaviour->enabled()) return false;
    const auto* any = dynamic_cast<const IAnyEventHandler*>(&component);
    // For an IAnyEventHandler its own answer decides, even if it also implements the interface of
    // this event. Deliver has to make the same choice.
    return any ? any->Handles(kind.type) : kind.isHandler(component);
}

void Deliver(Component& component, const EventKind& kind, BaseEventData& event) {
    if (auto* any = dynamic_cast<IAnyEventHandler*>(&component)) return any->OnEvent(kind.type, event);
    kind.call(component, event);
}

}  // namespace

bool ExecuteEvents::Execute(Handle<GameObject> target, EventTriggerType type, BaseEventData& event) {
    // A null target ends here with false, but an unknown type throws even then.
    if (!CanHandleEvent(target, type)) return false;
    const EventKind& kind = KindFor(type);
    if (kind.needsPointer && !dynamic_cast<PointerEventData*>(&event)) {
        // A plain record cannot serve a pointer handler, so a blank pointer record takes its
        // place. The nested call passes the test above and goes no deeper. What handlers write to
        // the blank record, such as Use, does not reach the caller's.
        return Execute(target, type, *std::make_shared<PointerEventData>());
    }

    // Who receives is settled first: a handler that hides its object does not rob the next one of the event.
    std::vector<Component*> receivers;
    for (const auto& component : target->components()) {
        if (Receives(*component, kind)) receivers.push_back(component.get());
    }
    for (Component* receiver : receivers) {
        // An earlier handler may have destroyed this receiver, so it is checked again just before
        // its turn. Being disabled meanwhile does not stop the call.
        if (receiver->alive()) Guarded(kind.name, [&] { Deliver(*receiver, kind, event); });
    }
    // True means that there was a receiver, not that its handler ran without error.
    return true;
}

Handle<GameObject> ExecuteEvents::ExecuteHierarchy(Handle<GameObject> start, EventTriggerType type,
                                                   BaseEventData& event) {
    const Handle<GameObject> handler = GetEventHandler(start, type);
    // Without a handler this is a call on null, which does nothing, and null is returned.
    Execute(handler, type, event);
    return handler;
}

bool ExecuteEvents::CanHandleEvent(Handle<GameObject> target, EventTriggerType type) {
    const EventKind& kind = KindFor(type);
    return target && std::ranges::any_of(target->components(), [&](const auto& each) { return Receives(*each, kind); });
}

Handle<GameObject> ExecuteEvents::GetEventHandler(Handle<GameObject> start, EventTriggerType type) {
    // The search begins with the object itself. For a click on a label inside a toggle, the label
    // has no receiver, so its parent is tried and the toggle is returned. A disabled handler is
    // passed over in the same way, and the result is null when the root has none either.
    GameObject* object = start.get();
    while (object && !CanHandleEvent(object, type)) object = object->parent();
    return object;
}

void ExecuteEvents::Describe(Type<ExecuteEvents>& type) {
    type.Static("Execute", &Execute)
        .Static("ExecuteHierarchy", &ExecuteHierarchy)
        .Static("CanHandleEvent", &CanHandleEvent)
        .Static("GetEventHandler", &GetEventHandler);
}

}  // namespace kavrix
