// Somebody at the screen, for tours and tests. Each action is a routine that reports to InputFeed, takes a step a
// frame, and ends once the frame that saw its last report has sent its UI events. Await it, or step it with MoveNext.
#pragma once

#include "engine/device/key_code.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace kavrix {

// A point of the screen, given as such or as the middle of a UI object.
struct ScreenPoint {
    ScreenPoint(float x, float y) : position{x, y} {}
    ScreenPoint(Vector2 position) : position(position) {}
    // Throws for an object that is on no canvas.
    ScreenPoint(const GameObject& object);
    ScreenPoint(const Component& component) : ScreenPoint(component.gameObject()) {}
    template <class T>
    ScreenPoint(Handle<T> object) : ScreenPoint(*object) {}

    Vector2 position;
};

class SimulatedUser {
public:
    // Whether a touch at the object's middle would land on it or on something below it.
    static bool CanReach(const GameObject& object);

    static Routine Press(ScreenPoint point, int finger = 0);
    // In equal steps, one a frame. The finger must be down.
    static Routine Move(ScreenPoint to, int frames = 1, int finger = 0);
    static Routine Release(int finger = 0);

    static Routine Tap(ScreenPoint point);
    // With the mouse.
    static Routine RightClick(ScreenPoint point);
    // Lets go while still moving, which flings what has inertia.
    static Routine Swipe(ScreenPoint from, ScreenPoint to, int frames = 6);
    // Comes to rest before letting go.
    static Routine Drag(ScreenPoint from, ScreenPoint to, int frames = 10);

    static Routine TypeText(std::string text);
    static Routine PressKey(KeyCode key, KeyCode modifier = KeyCode::None);
};

}  // namespace kavrix
