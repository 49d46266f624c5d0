// Questions about a touch by its place in this frame's list.
#pragma once

#include "engine/base/math.h"

namespace kavrix {

struct GameInputHelper {
    static int GetTouchCount();
    // All false for a touch that does not exist.
    static bool IsTouchDown(int num);
    static bool IsKeepingTouch(int num);
    // A canceled touch does not count as lifted.
    static bool IsTouchUp(int num);
    // Throws for a touch that does not exist.
    static Vector3 GetScreenPosition(int num);
};

}  // namespace kavrix
