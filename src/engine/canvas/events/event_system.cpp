/*
 * Drives UI events once a frame. The EventLoop of the run lists the enabled systems in the order
 * in which they were enabled, and Step works for the first: keys go to its selected object, then
 * the pointers are routed. The pointers' state belongs to the loop and is shared by the systems,
 * while each system keeps its own selection. SetSelectedGameObject changes that selection and
 * sends the events for it.
 */
#include "engine/canvas/events/event_system.h"

#include "engine/base/frame_hook.h"
#include "engine/base/scope_exit.h"
#include "engine/canvas/events/execute_events.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "engine/canvas/events/pointer_router.h"
#include "engine/device/input.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Handlers that keep passing the selection on are cut off after this many changes.
constexpr int kMostSelectionChanges = 16;

// The target is fixed at the start: if the update handler moves the selection, submit and cancel
// still go to the object that was selected before. One record serves all three events, but `used`
// is read only after the update.
void SendKeysToSelected(const EventSystem& system) {
    const Handle<GameObject> selected = system.currentSelectedGameObject();
    if (!selected) return;

    BaseEventData event;
    ExecuteEvents::Execute(selected, EventTriggerType::UpdateSelected, event);
    if (event.used()) return;
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        ExecuteEvents::Execute(selected, EventTriggerType::Submit, event);
    }
    if (Input::GetKeyDown(KeyCode::Escape)) ExecuteEvents::Execute(selected, EventTriggerType::Cancel, event);
}

struct EventLoop {
    void Step() {
        if (enabledSystems.empty()) return pointers.CancelAll();
        EventSystem& system = *enabledSystems.front();
        SendKeysToSelected(system);
        // A key handler may have disabled this system; then no pointer event is sent for it in
        // this frame.
        if (system.isActiveAndEnabled()) pointers.Route(system);
    }

    std::vector<Handle<EventSystem>> enabledSystems;
    PointerRouter pointers;
    FrameHook hook{FramePhase::UiEvents, "EventSystem", [this] { Step(); }};
};

}  // namespace

Handle<EventSystem> EventSystem::current() {
    const auto& systems = PerRun<EventLoop>().enabledSystems;
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable() { PerRun<EventLoop>().enabledSystems.push_back(this); }

void EventSystem::OnDisable() {
    // Unlike OnEnable, this copes with there being no loop, in which case there is no list to
    // leave.
    if (auto* loop = FindPerRun<EventLoop>()) std::erase(loop->enabledSystems, this);
}

void EventSystem::SetSelectedGameObject(Handle<GameObject> selected) {
    _nextSelected = selected;
    // A call from within a handler only leaves its wish in _nextSelected, and the loop of the
    // outer call picks it up. If several are made before the loop comes round, the last one wins.
    if (std::exchange(_selecting, true)) return;
    const ScopeExit done([this] { _selecting = false; });

    for (int change = 0; _nextSelected && change < kMostSelectionChanges; ++change) {
        const Handle<GameObject> next = *std::exchange(_nextSelected, std::nullopt);
        // Selecting what is already selected sends nothing, and ends the loop.
        if (next == _selected) return;
        BaseEventData event;
        // _selected already holds the new object while the old one's deselect handler runs. If
        // that handler asks for C during a change from A to B, B still gets its select, then its
        // deselect, and then C is selected. A null on either side just receives nothing, so
        // selecting null clears the selection.
        ExecuteEvents::Execute(std::exchange(_selected, next), EventTriggerType::Deselect, event);
        ExecuteEvents::Execute(next, EventTriggerType::Select, event);
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 position) {
    if (Input::IsCovered(position) || !Input::IsDrawn(position)) return {};
    return GraphicRaycaster::CastAll(position);
}

RaycastResult EventSystem::Raycast(Vector2 position) {
    const auto hits = RaycastAll(position);
    return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return isActiveAndEnabled() && PerRun<EventLoop>().pointers.IsOverGameObject(pointerId);
}

void EventSystem::Describe(Type<EventSystem>& type) {
    // RaycastAll is static in C++ but is described as a method of an instance, so the lambda takes
    // the system and ignores it.
    type.Extends<Behaviour>()
        .StaticProperty("current", &current)
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold, Stored | Script)
        .Property("currentSelectedGameObject", &EventSystem::currentSelectedGameObject)
        .Method("SetSelectedGameObject", &EventSystem::SetSelectedGameObject)
        .Method("RaycastAll", [](EventSystem&, Vector2 position) { return RaycastAll(position); })
        .Method("IsPointerOverGameObject", &EventSystem::IsPointerOverGameObject)
        .Defaults(-1);
}

}  // namespace kavrix
