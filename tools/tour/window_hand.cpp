#include "tour/window_hand.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/device/screen.h"
#include "engine/device/window_input.h"

namespace kavrix::tour {
namespace {

constexpr SDL_FingerID kFinger = 1;

void Send(SDL_Event event) {
    if (SDL_PushEvent(&event) < 0) throw std::runtime_error(std::string("SDL took no event: ") + SDL_GetError());
}

// SDL registers a touch screen of its own, the one that it makes of the mouse, when it is told to turn the mouse's
// events into touches. The hint is set back at once; the touch screen stays until SDL ends.
SDL_TouchID TouchScreen() {
    if (SDL_GetTouchDeviceType(SDL_MOUSE_TOUCHID) != SDL_TOUCH_DEVICE_DIRECT) {
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    }
    if (SDL_GetTouchDeviceType(SDL_MOUSE_TOUCHID) != SDL_TOUCH_DEVICE_DIRECT) {
        throw std::runtime_error("SDL has no touch screen to report touches from");
    }
    return SDL_MOUSE_TOUCHID;
}

}  // namespace

WindowHand::WindowHand() : _window(SDL_GL_GetCurrentWindow()) {
    if (!_window) throw std::runtime_error("a hand on the window needs a window, and the application has none");
}

Vector2 WindowHand::InWindow(Vector2 point) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    const PixelRect picture = FitPicture(width, height);
    const Vector2 share{point.x / Screen::width(), point.y / Screen::height()};
    return {picture.x + share.x * picture.width, height - picture.y - share.y * picture.height};
}

// The mouse is on a whole pixel of the window.
void WindowHand::MoveMouse(Vector2 point) {
    const Vector2 to = InWindow(point);
    const int x = static_cast<int>(std::floor(to.x)), y = static_cast<int>(std::floor(to.y));
    Send({.motion = {.type = SDL_MOUSEMOTION,
                     .windowID = SDL_GetWindowID(_window),
                     .x = x,
                     .y = y,
                     .xrel = x - std::exchange(_mouseX, x),
                     .yrel = y - std::exchange(_mouseY, y)}});
}

void WindowHand::SendButton(bool down) {
    Send({.button = {.type = static_cast<Uint32>(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                     .windowID = SDL_GetWindowID(_window),
                     .button = SDL_BUTTON_LEFT,
                     .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                     .clicks = 1,
                     .x = _mouseX,
                     .y = _mouseY}});
}

// A finger is anywhere between the pixels, in shares of the window's size.
void WindowHand::SendFinger(bool down, Vector2 point) {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    _finger = point;
    const Vector2 at = InWindow(point);
    Send({.tfinger = {.type = static_cast<Uint32>(down ? SDL_FINGERDOWN : SDL_FINGERUP),
                      .touchId = TouchScreen(),
                      .fingerId = kFinger,
                      .x = at.x / width,
                      .y = at.y / height,
                      .pressure = down ? 1.0f : 0.0f,
                      .windowID = SDL_GetWindowID(_window)}});
}

}  // namespace kavrix::tour
