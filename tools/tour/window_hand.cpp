/*
 * Turns points of the game's picture into mouse, touch, wheel, key, text and window events and
 * pushes them into SDL's queue, where the application reads them like real input. Mouse and finger
 * calls pass through InWindow, which allows for the window's size at that moment, and Send throws
 * if SDL reports an error. The object keeps the last mouse pixel and the last point of each
 * finger, because buttons, the wheel and relative movement depend on them. Move the mouse before
 * pressing or scrolling, since those events carry the stored position.
 */
#include "tour/window_hand.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/base/text.h"
#include "engine/device/screen.h"
#include "engine/device/window_input.h"

namespace kavrix::tour {
namespace {

// Two fingers, told apart by SDL's numbers for them.
constexpr SDL_FingerID kFingerIds[] = {1, 2};

void Send(SDL_Event event) {
    // Only a negative result is a failure; SDL returns 0 when an event filter drops the event, and
    // that passes silently.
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

// The events that SDL makes of a display's word that the window is shown or not, in their order.
void SendWindowEvents(SDL_Window* window, std::initializer_list<SDL_WindowEventID> events) {
    for (const SDL_WindowEventID event : events) {
        Send({.window = {
                  .type = SDL_WINDOWEVENT, .windowID = SDL_GetWindowID(window), .event = static_cast<Uint8>(event)}});
    }
}

}  // namespace

WindowHand::WindowHand() : _window(SDL_GL_GetCurrentWindow()) {
    if (!_window) throw std::runtime_error("a hand on the window needs a window, and the application has none");
}

// Picture points have y going up, window points have it going down, so y is taken from the
// window's height. With height 600, picture.y 100 and picture.height 400, a y share of 0 gives 500
// and a share of 1 gives 100.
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
    // Floor, not a bare cast, keeps a point just left of or above the window outside it: -0.5
    // becomes -1, not 0.
    const int x = static_cast<int>(std::floor(to.x)), y = static_cast<int>(std::floor(to.y));
    // Each exchange stores the new pixel and yields the old one, so going from x 10 to 25 reports
    // xrel 15.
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

void WindowHand::TurnWheel(Vector2 notches) {
    // The whole-number fields drop fractions: half a notch gives y 0 and preciseY 0.5.
    Send({.wheel = {.type = SDL_MOUSEWHEEL,
                    .windowID = SDL_GetWindowID(_window),
                    .x = static_cast<Sint32>(notches.x),
                    .y = static_cast<Sint32>(notches.y),
                    .direction = SDL_MOUSEWHEEL_NORMAL,
                    .preciseX = notches.x,
                    .preciseY = notches.y,
                    .mouseX = _mouseX,
                    .mouseY = _mouseY}});
}

// A finger is anywhere between the pixels, in shares of the window's size.
void WindowHand::SendFinger(FingerMove move, Vector2 point, int finger) {
    // Indexed by FingerMove, so the order must match that enum.
    constexpr Uint32 kTypes[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    // The old point must be read before it is overwritten below. Converting both with the present
    // window size keeps a resize from looking like movement, and at() throws for a finger other
    // than 0 or 1 before kFingerIds is indexed.
    const Vector2 at = InWindow(point), from = InWindow(_fingers.at(finger));
    _fingers.at(finger) = point;
    Send({.tfinger = {.type = kTypes[move],
                      .touchId = TouchScreen(),
                      .fingerId = kFingerIds[finger],
                      .x = at.x / width,
                      .y = at.y / height,
                      .dx = (at.x - from.x) / width,
                      .dy = (at.y - from.y) / height,
                      .pressure = move == kFingerUp ? 0.0f : 1.0f,
                      .windowID = SDL_GetWindowID(_window)}});
}

// Only the events are sent; the window itself keeps its state.
void WindowHand::Minimize() { SendWindowEvents(_window, {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}); }

void WindowHand::Restore() { SendWindowEvents(_window, {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}); }

void WindowHand::PressKey(KeyCode key) {
    SendKey(key, true);
    SendKey(key, false);
}

// The engine's key codes are SDL's below 128.
void WindowHand::SendKey(KeyCode key, bool down) {
    const int code = static_cast<int>(key), first = static_cast<int>(KeyCode::F1);
    const bool function = code >= first && code <= static_cast<int>(KeyCode::F12);
    if (code <= 0 || (code >= 128 && !function)) throw std::invalid_argument("the hand's keyboard has no such key");
    // F3 is two past F1, so it becomes SDLK_F1 + 2; this needs F1 to F12 to be consecutive in
    // KeyCode.
    const SDL_Keycode sym = function ? SDLK_F1 + code - first : code;
    Send({.key = {.type = static_cast<Uint32>(down ? SDL_KEYDOWN : SDL_KEYUP),
                  .windowID = SDL_GetWindowID(_window),
                  .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                  .keysym = {.scancode = SDL_GetScancodeFromKey(sym), .sym = sym}}});
}

void WindowHand::Type(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = 0;
        NextCodePoint(text, length);
        SDL_Event event{.text = {.type = SDL_TEXTINPUT, .windowID = SDL_GetWindowID(_window)}};
        // The event's other bytes are zero, and leaving the last one free keeps the text
        // terminated.
        text.substr(0, length).copy(event.text.text, sizeof event.text.text - 1);
        Send(event);
        text.remove_prefix(length);
    }
}

}  // namespace kavrix::tour
