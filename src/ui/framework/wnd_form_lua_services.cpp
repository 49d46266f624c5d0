// What a Lua window offers its script beyond the window's own life: hooked events, a few queries, and permissions.
#include "core/vq_debug.h"
#include "engine/base/text.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/controls/scrollbar.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/event_trigger.h"
#include "engine/reflect/class_info.h"
#include "engine/render/camera.h"
#include "platform/sdk/permission_manager.h"
#include "ui/animation/gradient_text.h"
#include "ui/framework/wnd_form_lua.h"
#include "ui/framework/wnd_root.h"
#include "ui/widgets/vq_scroll_rect_snap.h"

namespace kavrix {
namespace {

// The scripts pass these as numbers.
enum class HookedEvent : std::uint32_t {
    // Counting starts at 0, so Trigger is 2 and InputEnded is 7. A new event belongs at the end;
    // inserted earlier, it would shift the numbers that existing scripts pass.
    ToggleChanged,
    SnapFinished,
    Trigger,
    DropdownChanged,
    InputChanged,
    Scrolled,
    ScrollbarChanged,
    InputEnded,
};

// A listener, for an event of any value, that calls a function of the window's module.
struct EventCallBack {
    template <class T>
    void operator()(const T& value) const {
        // The value follows the module's table, whatever its type: a toggle's listener and an
        // input field's differ only in what arrives here.
        _parent.Call(_sLuaMethod, value);
    }

    // A copy, not a reference to the window, because the control may raise its event after the
    // window object is gone.
    LuaWndModule _parent;
    std::string _sLuaMethod;
};

// Finds the control whose event is wanted. When it is absent this throws with the names of the
// object and the class, before any listener has been added.
template <class T>
T& Require(const GameObject& source) {
    T* component = source.FindComponent<T>();
    if (component) return *component;
    throw std::invalid_argument(Format("Event_AddListener: {0} has no {1}", source.name(), ClassOf<T>().simpleName()));
}

// Passes the player's answer to a permission request on to the window's module.
struct PermissionAnswers {
    // The names reach the script as one string: "A" and "B" arrive as "A###B", and a single name
    // arrives without a separator.
    void OnConfirm(const TextList& names) const { module.Call("V_OnPermissionConfirm", Joined(names)); }
    void OnCancel(const TextList& names) const { module.Call("V_OnPermissionCancel", Joined(names)); }
    void OnDenied(const TextList& names) const {
        VQDebug::LogFormat("request permission OnDenied:{0} , send to {1}V_OnPermissionDenied", Joined(names),
                           module.name);
        module.Call("V_OnPermissionDenied", Joined(names));
    }
    static std::string Joined(const TextList& names) { return Join(names, "###"); }

    LuaWndModule module;
};

// Null both for a missing object and for one without the component, so the callers below need just
// one test.
Handle<GradientText> GradientOf(Handle<GameObject> object) {
    return object ? object->GetComponent<GradientText>() : nullptr;
}

}  // namespace

// Hooks a Lua function to an event of a layout object. The type selects the control to look for;
// the event id matters only for Trigger, where it selects the kind of pointer event. A type above
// 7 matches no case, and nothing is hooked.
void WndForm_Lua::Event_AddListener(std::uint32_t eEventType, std::uint32_t eEventID, GameObject& source,
                                    const std::string& sLuaMethod) {
    const EventCallBack callback{_module, sLuaMethod};
    // Generic because the controls' events carry values of different types; each one stores its
    // own copy of the callback.
    const auto listen = [&](auto& event) { event.AddListener(callback); };
    switch (static_cast<HookedEvent>(eEventType)) {
        case HookedEvent::ToggleChanged: return listen(Require<Toggle>(source).onValueChanged);
        case HookedEvent::SnapFinished: return listen(Require<VQScrollRectSnap>(source).onSnapFinished);
        case HookedEvent::Trigger:
            // Unlike the other cases, this one adds the component it needs, so any object can be
            // given a trigger.
            return source.GetOrAddComponent<EventTrigger>().AddListener(static_cast<EventTriggerType>(eEventID),
                                                                        callback);
        case HookedEvent::DropdownChanged: return listen(Require<Dropdown>(source).onValueChanged);
        case HookedEvent::InputChanged: return listen(Require<InputField>(source).onValueChanged);
        case HookedEvent::Scrolled: return listen(Require<ScrollRect>(source).onValueChanged);
        case HookedEvent::ScrollbarChanged: return listen(Require<Scrollbar>(source).onValueChanged);
        case HookedEvent::InputEnded: return listen(Require<InputField>(source).onEndEdit);
    }
}

// Does nothing for an object that is null or has no gradient.
void WndForm_Lua::SetGradientTextGray(Handle<GameObject> object, bool isGray) {
    if (const auto gradient = GradientOf(object)) gradient->SetGray(isGray);
}

void WndForm_Lua::SetGradientText(Handle<GameObject> object, Color start, Color end) {
    if (const auto gradient = GradientOf(object)) gradient->SetGradientColor(ToColor32(start), ToColor32(end));
}

bool WndForm_Lua::RaycastCheck(Handle<GameObject> object, Vector3 position) const {
    const auto camera = WndRoot::camera();
    // Without an event system or a UI camera there is nothing to cast with, and the answer is
    // false.
    if (!EventSystem::current() || !camera) return false;
    const Vector3 point = camera->WorldToScreenPoint(position);
    // Just x and y of the screen point are used; the depth plays no part in the cast.
    const RaycastResult hit = EventSystem::Raycast({point.x, point.y});
    // The hit must be this very object: when a child of it lies in front, the answer is false.
    // Testing isValid first keeps a miss from matching a null object.
    return hit.isValid() && hit.gameObject == object;
}

std::vector<Handle<Toggle>> WndForm_Lua::GetActiveToggles(const ToggleGroup& group) const {
    return group.ActiveToggles();
}

void WndForm_Lua::OpenPermissionSetting() { PermissionManager::Instance().OpenPermissionSetting(); }

// Asks the player for the permissions; the answer comes back later through one of three functions
// of the module.
void WndForm_Lua::RequestPermissions(const std::vector<std::string>& permissions) {
    const PermissionAnswers answers{_module};
    // Each bind_front stores its own copy of the answers, and with it the module's name and table.
    // The callback thus depends neither on this local nor on the window, which may close while the
    // player decides.
    const auto callback = std::make_shared<PermissionCallback>(std::bind_front(&PermissionAnswers::OnConfirm, answers),
                                                               std::bind_front(&PermissionAnswers::OnCancel, answers),
                                                               std::bind_front(&PermissionAnswers::OnDenied, answers));
    std::string line = "request permission:";
    // Two names "A" and "B" are logged as "request permission:[A][B]".
    for (const std::string& name : permissions) line += Format("[{0}]", name);
    VQDebug::Log(line);
    PermissionManager::Instance().RequestPermissions(permissions, callback);
}

}  // namespace kavrix
