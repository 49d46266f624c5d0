// A person's hand on the client's window: the mouse and the touch screen as SDL reports them, put into its queue of
// events, so that they take the whole road of the display's input. Points are those of the screen's picture.
#pragma once

#include "engine/base/math.h"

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

    void PutFinger(Vector2 point) { SendFinger(true, point); }
    void LiftFinger() { SendFinger(false, _finger); }

private:
    // In the window's units, from its top left corner.
    Vector2 InWindow(Vector2 point) const;
    void SendButton(bool down);
    void SendFinger(bool down, Vector2 point);

    SDL_Window* _window = nullptr;
    int _mouseX = 0;
    int _mouseY = 0;
    Vector2 _finger;
};

}  // namespace kavrix::tour
