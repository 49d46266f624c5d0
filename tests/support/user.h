// The simulated user for a test: each action runs frames until it is done. In a fixture:
//
//     User user{[this] { RunFrames(); }};
#pragma once

#include <functional>

#include "engine/canvas/events/simulated_user.h"

namespace kavrix::test {

// The frame function is called once per step of an action, so it must not be empty. It often
// captures the fixture, which then has to outlive the user.
class User {
public:
    explicit User(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {}

    void Press(ScreenPoint point, int finger = 0) { Do(SimulatedUser::Press(point, finger)); }
    void Move(ScreenPoint to, int frames = 1, int finger = 0) { Do(SimulatedUser::Move(to, frames, finger)); }
    void Release(int finger = 0) { Do(SimulatedUser::Release(finger)); }
    void Tap(ScreenPoint point) { Do(SimulatedUser::Tap(point)); }
    void RightClick(ScreenPoint point) { Do(SimulatedUser::RightClick(point)); }
    void Swipe(ScreenPoint from, ScreenPoint to, int frames = 6) { Do(SimulatedUser::Swipe(from, to, frames)); }
    void Drag(ScreenPoint from, ScreenPoint to, int frames = 10) { Do(SimulatedUser::Drag(from, to, frames)); }
    void TypeText(std::string text) { Do(SimulatedUser::TypeText(std::move(text))); }
    void PressKey(KeyCode key, KeyCode modifier = KeyCode::None) { Do(SimulatedUser::PressKey(key, modifier)); }

private:
    // Moves the action on before each frame, so that the frame sees the input of that step. No
    // frame follows the step that ends the action: one that yields twice runs two frames, and one
    // that never yields runs none.
    void Do(Routine action) {
        while (action.MoveNext()) _runFrame();
    }

    std::function<void()> _runFrame;
};

}  // namespace kavrix::test
