/*
 * Plays a user's touches, clicks and keys by reporting them to InputFeed. Each basic action makes
 * its reports and then awaits UntilSeen, so the next one starts only when the feed has nothing
 * pending; Tap, Swipe and Drag are put together from Press, Move and Release. A per-run map keeps
 * the place of each finger, which is where Move sets out from and where Release lifts.
 */
#include "engine/canvas/events/simulated_user.h"

#include <map>

#include "engine/base/per_run.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/device/input.h"

namespace kavrix {
namespace {

constexpr int kRestingFrames = 10;

struct Hand {
    std::map<int, Vector2> fingers;
};

Vector2& PlaceOf(int finger) { return PerRun<Hand>().fingers[finger]; }

// At least one frame passes, even if nothing is pending.
Routine UntilSeen() {
    do {
        co_await NextFrame();
    } while (InputFeed::pending());
}

}  // namespace

ScreenPoint::ScreenPoint(const GameObject& object) {
    const Canvas* canvas = Canvas::Enclosing(object);
    const RectTransform* rect = RectTransform::Of(object);
    if (!canvas || !rect) throw std::invalid_argument("\"" + object.name() + "\" is on no canvas");
    // Brings pending layout up to date before the rectangle is measured.
    Canvas::ForceUpdateCanvases();
    const Vector3 middle = rect->TransformPoint(ToVector3(rect->rect().center()));
    position = RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), middle);
}

bool SimulatedUser::CanReach(const GameObject& object) {
    // An inactive object is answered before its ScreenPoint is built, which would throw if it were
    // on no canvas.
    if (!object.activeInHierarchy() || !EventSystem::current()) return false;
    const RaycastResult hit = EventSystem::Raycast(ScreenPoint(object).position);
    return hit.isValid() && hit.gameObject->transform().IsChildOf(object.transform());
}

Routine SimulatedUser::Press(ScreenPoint point, int finger) {
    InputFeed::TouchDown(finger, PlaceOf(finger) = point.position);
    co_await UntilSeen();
}

Routine SimulatedUser::Move(ScreenPoint to, int frames, int finger) {
    for (int left = std::max(frames, 1); left > 0; --left) {
        // Taking 1/left of the remaining way makes the steps equal: from 0 to 30 in 3 frames, the
        // shares 1/3, 1/2 and 1 give 10, 20 and 30. The last share is 1, so the finger ends on the
        // target.
        PlaceOf(finger) = Vector2::Lerp(PlaceOf(finger), to.position, 1.0f / left);
        InputFeed::TouchMove(finger, PlaceOf(finger));
        co_await UntilSeen();
    }
}

Routine SimulatedUser::Release(int finger) {
    InputFeed::TouchUp(finger, PlaceOf(finger));
    co_await UntilSeen();
}

Routine SimulatedUser::Tap(ScreenPoint point) {
    co_await Press(point);
    co_await Release();
}

Routine SimulatedUser::RightClick(ScreenPoint point) {
    constexpr int kRightButton = 1;
    InputFeed::MouseMove(point.position);
    InputFeed::MouseDown(kRightButton);
    InputFeed::MouseUp(kRightButton);
    co_await UntilSeen();
}

// Both points are worked out when the call is made, so `to` does not follow an object that moves
// during the swipe.
Routine SimulatedUser::Swipe(ScreenPoint from, ScreenPoint to, int frames) {
    co_await Press(from);
    co_await Move(to, frames);
    co_await Release();
}

Routine SimulatedUser::Drag(ScreenPoint from, ScreenPoint to, int frames) {
    co_await Press(from);
    co_await Move(to, frames);
    // These frames pass without a move, so the finger has no speed left when it lifts.
    for (int frame = 0; frame < kRestingFrames; ++frame) co_await NextFrame();
    co_await Release();
}

Routine SimulatedUser::TypeText(std::string text) {
    InputFeed::Text(text);
    co_await UntilSeen();
}

Routine SimulatedUser::PressKey(KeyCode key, KeyCode modifier) {
    // The modifier is reported first, so that the key arrives while it is held.
    if (modifier != KeyCode::None) InputFeed::KeyDown(modifier);
    InputFeed::KeyDown(key);
    InputFeed::KeyUp(key);
    InputFeed::KeyUp(modifier);
    co_await UntilSeen();
}

}  // namespace kavrix
