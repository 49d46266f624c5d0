/*
 * Holds what the whole UI shares about its root in one RootState, which the static functions reach
 * through State(). Awake enters the component as the instance, has InitGUI find and adjust the
 * camera and scaler, and then takes up the mask and hides it. Before that the handles answer null
 * and requests to show the mask have no effect. Describe hands the same static functions to the
 * scripts, so both sides work on one state.
 */
#include "ui/framework/wnd_root.h"

#include <algorithm>

#include "core/vq_debug.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/device/screen.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "ui/framework/wnd_form_hooks.h"

namespace kavrix {
namespace {

constexpr float kFarthestNearClipPlane = -1;
constexpr float kAspectTolerance = 0.01f;
constexpr std::size_t kAnchorCount = 9;

// A null s_maskObj turns the mask off altogether, whatever s_active_lock says. s_nLock is the
// number of raises not yet lowered and does not go below zero.
struct RootState {
    Handle<WndRoot> s_instance;
    Handle<GameObject> s_root;
    Handle<Camera> s_camera;
    Handle<CanvasScaler> s_rootCanvasScaler;
    std::array<Handle<GameObject>, kAnchorCount> s_anchors;
    WndRoot::CBWndFormStatus cbWndFormStatus;
    Handle<GameObject> s_maskObj;
    bool s_active_lock = true;
    int s_nLock = 0;
};

RootState& State() { return PerRun<RootState>(); }

// The tolerance keeps rounding from counting as a wider screen: with a target of 1.78, an aspect
// of 1.785 leaves the scaler alone and 2.0 sets its match to 1. Without a viewport from the hooks
// the camera keeps its own rectangle.
void FitToScreen(Camera& camera, Handle<CanvasScaler> scaler) {
    const WndFormHooks& hooks = WndFormHooks::Instance();
    const float aspect = hooks.screenAspect();
    if (scaler && aspect > 0 && aspect > hooks.targetAspect() + kAspectTolerance) scaler->SetMatchWidthOrHeight(1);
    if (const auto viewport = hooks.screenRect()) camera.SetRect(*viewport);
}

}  // namespace

// The mask is taken up even if InitGUI gave up early, as it does not depend on the camera.
void WndRoot::Awake() {
    State().s_instance = this;
    InitGUI(&gameObject());
    State().s_maskObj = _mask ? &_mask->gameObject() : nullptr;
    if (_mask) _mask->gameObject().SetActive(false);
}

// The root is stored before it is checked, so a null argument also clears what root() answers.
// Either error returns before the clip planes, the scaler and the viewport are touched.
void WndRoot::InitGUI(GameObject* gObj, bool) {
    RootState& state = State();
    state.s_root = gObj;
    if (!gObj) return VQDebug::LogError("WndFormSystem: Not found UIRoot");
    DontDestroyOnLoad(*gObj);

    if (const auto child = gObj->transform().Find("Camera")) {
        state.s_camera = child->GetComponent<Camera>();
        if (const auto grayMask = GameObject::Find("grayMask")) grayMask->SetActive(false);
    }
    if (!state.s_camera) return VQDebug::LogError("WndFormSystem: Not found UICamera for UIRoot");

    Camera& camera = *state.s_camera;
    // Both planes are only ever moved outwards. A near plane of 0.3 becomes -1 while -10 stays; a
    // far plane of 100 becomes 200 while 1000 stays.
    camera.SetNearClipPlane(std::min(camera.nearClipPlane(), kFarthestNearClipPlane));
    camera.SetFarClipPlane(std::max(camera.farClipPlane(), CMinFarClipPlane));
    state.s_rootCanvasScaler = gObj->GetComponent<CanvasScaler>();
    FitToScreen(camera, state.s_rootCanvasScaler);
}

Handle<WndRoot> WndRoot::instance() { return State().s_instance; }
Handle<GameObject> WndRoot::root() { return State().s_root; }
Handle<Camera> WndRoot::camera() { return State().s_camera; }
Handle<RectTransform> WndRoot::rectTrans() { return root() ? &root()->UseTransform<RectTransform>() : nullptr; }
Handle<CanvasScaler> WndRoot::GetCanvasScaler() { return State().s_rootCanvasScaler; }
Vector2 WndRoot::resolution() { return root() ? rectTrans()->rect().size() : Screen::size(); }

// A negative value turns into a huge slot number in the cast, so this one comparison rejects it
// too.
Handle<GameObject> WndRoot::GetAnchor(AnchorType type) {
    const auto slot = static_cast<std::size_t>(type);
    if (slot >= kAnchorCount) throw std::out_of_range(Format("there is no anchor {0}", type));
    return State().s_anchors[slot];
}

Handle<Transform> WndRoot::GetAnchorTrans(AnchorType type) {
    const auto anchor = GetAnchor(type);
    return anchor ? &anchor->transform() : nullptr;
}

bool WndRoot::ActiveLock() { return State().s_maskObj && State().s_active_lock; }

// Without a mask object the flag is not even stored. A change forgets all open raises: after two
// raises, switching off and on again leaves the count at 0, and lowering it twice more keeps it
// there.
void WndRoot::SetActiveLock(bool active) {
    RootState& state = State();
    if (!state.s_maskObj || std::exchange(state.s_active_lock, active) == active) return;
    state.s_nLock = 0;
    state.s_maskObj->SetActive(false);
}

bool WndRoot::showMask() { return State().s_nLock > 0; }

// Raise, raise, lower leaves the count at 1 and the mask up; the next lower hides it. The floor at
// 0 keeps a surplus lower from swallowing the next raise. Calls made while the lock is off are not
// counted.
void WndRoot::SetShowMask(bool show) {
    if (!ActiveLock()) return;
    RootState& state = State();
    state.s_nLock = std::max(0, state.s_nLock + (show ? 1 : -1));
    state.s_maskObj->SetActive(showMask());
}

WndRoot::CBWndFormStatus& WndRoot::cbWndFormStatus() { return State().cbWndFormStatus; }

void WndRoot::ReportStatus(WndFormID wid, bool visual) {
    // A copy, since the callback may replace itself.
    if (const CBWndFormStatus callback = cbWndFormStatus()) Guarded("cbWndFormStatus", [&] { callback(wid, visual); });
}

void WndRoot::PlayMovie() {
    const auto self = instance();
    if (!self || self->_movie_name.empty()) return;
    PlayFullScreenMovie(self->_movie_name, self->_movie_ctrl_mode, self->_movie_scaling_mode);
}

// Since showMask is set through SetShowMask, a script that assigns true twice has raised the mask
// twice and must assign false twice.
void WndRoot::Describe(Type<WndRoot>& type) {
    type.Extends<Behaviour>()
        .Field("_mask", &WndRoot::_mask, Stored | Script)
        .Field("_movie_name", &WndRoot::_movie_name, Stored)
        .Field("_movie_ctrl_mode", &WndRoot::_movie_ctrl_mode, Stored)
        .Field("_movie_scaling_mode", &WndRoot::_movie_scaling_mode, Stored)
        .RunField("cbWndFormStatus", &RootState::cbWndFormStatus)
        .Static("GetAnchor", &GetAnchor)
        .Static("GetAnchorTrans", &GetAnchorTrans)
        .StaticProperty("instance", &instance)
        .StaticProperty("root", &root)
        .StaticProperty("camera", &camera)
        .StaticProperty("rectTrans", &rectTrans)
        .StaticProperty("resolution", &resolution)
        .StaticProperty("ActiveLock", &ActiveLock, &SetActiveLock)
        .StaticProperty("showMask", &showMask, &SetShowMask);
}

}  // namespace kavrix
