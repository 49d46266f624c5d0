// A person's hand on the client's window: the mouse and the touch screen as SDL reports them, put into its queue of
// events, so that they take the whole road of the display's input. Points are those of the screen's picture.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/math.h"
#include "engine/device/key_code.h"

struct SDL_Window;

namespace kavrix::tour {

class WindowHand {
public:
    // Throws when the application has no window.
    WindowHand();

    void MoveMouse(Vector2 point);
    // The left button.
    void PressMouse() { SendButton(true); }
    void ReleaseMouse() { SendButton(false); }

    // In notches; y is positive away from the user.
    void TurnWheel(Vector2 notches);

    // Fingers 0 and 1.
    void PutFinger(Vector2 point, int finger = 0) { SendFinger(kFingerDown, point, finger); }
    void MoveFinger(Vector2 point, int finger = 0) { SendFinger(kFingerMotion, point, finger); }
    void LiftFinger(int finger = 0) { SendFinger(kFingerUp, _fingers.at(finger), finger); }

    // The window as a display reports it when it is minimised and then restored.
    void Minimize();
    void Restore();

    // Down and up again. Letters, digits, signs and the keys of ASCII's control codes, and F1 to F12.
    void PressKey(KeyCode key);
    // One event for each character, as a quick typist's keyboard sends them.
    void Type(std::string_view text);

private:
    enum FingerMove { kFingerDown, kFingerMotion, kFingerUp };

    // In the window's units, from its top left corner.
    Vector2 InWindow(Vector2 point) const;
    void SendButton(bool down);
    void SendFinger(FingerMove move, Vector2 point, int finger);
    void SendKey(KeyCode key, bool down);

    SDL_Window* _window = nullptr;
    int _mouseX = 0;
    int _mouseY = 0;
    std::array<Vector2, 2> _fingers;
};

}  // namespace kavrix::tour
