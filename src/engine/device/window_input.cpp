/*
 * Translates SDL events into calls of InputFeed, and window positions into positions on the
 * picture, which is scaled and centred in the window. Take sorts the events by type; keys go
 * through KeyOf, mouse and direct touch positions through WindowToScreen. These conversions use
 * the size last given to SetWindowSize, so it has to be kept up to date. FollowTextEditing goes
 * the opposite way and places the caret's rectangle in the window for the input method.
 */
#include "engine/device/window_input.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"

namespace kavrix {
namespace {

// Holds the keys that KeyOf cannot convert by arithmetic. The back button of a device is reported
// as Escape.
constexpr std::pair<SDL_Keycode, KeyCode> kNamedKeys[] = {
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_APPLICATION, KeyCode::Menu},
    {SDLK_AC_BACK, KeyCode::Escape},
};

KeyCode KeyOf(SDL_Keycode key) {
    // SDL codes up to Delete (127) are character codes, as 97 for the A key, and are cast
    // unchanged, so KeyCode must use the same numbers here.
    if (key > 0 && key <= SDLK_DELETE) return static_cast<KeyCode>(key);
    // Relies on F1 to F12 being consecutive in both enumerations: F3 is F1 + 2.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + key - SDLK_F1);
    for (const auto& [theirs, ours] : kNamedKeys) {
        if (theirs == key) return ours;
    }
    return KeyCode::None;
}

void TakeKey(const SDL_KeyboardEvent& event) {
    const KeyCode key = KeyOf(event.keysym.sym);
    if (key != KeyCode::None) event.type == SDL_KEYDOWN ? InputFeed::KeyDown(key) : InputFeed::KeyUp(key);
}

}  // namespace

// The smaller ratio wins, so the whole picture fits. A 1280 x 720 picture in a 1600 x 1000 window
// has the ratios 1.25 and 1.39, becomes 1600 x 900 and leaves 50 above and below. The minimum of 1
// keeps WindowToScreen from dividing by zero.
PixelRect FitPicture(int windowWidth, int windowHeight) {
    const float scale = std::min(windowWidth / Screen::size().x, windowHeight / Screen::size().y);
    const int width = std::max(RoundToInt(Screen::width() * scale), 1);
    const int height = std::max(RoundToInt(Screen::height() * scale), 1);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

// SDL starts with text input on, and an input method would then swallow the game's keys.
WindowInput::WindowInput() { SDL_StopTextInput(); }

void WindowInput::SetWindowSize(int width, int height) {
    _width = width;
    _height = height;
}

// Window positions count down from the top, screen positions up from the bottom. In a 1600 x 1000
// window with a 1280 x 720 picture, (800, 50) becomes (640, 720), the middle of the top edge.
// Points in the margins are not clamped and land outside the picture.
Vector2 WindowToScreen(int windowWidth, int windowHeight, Vector2 point) {
    const PixelRect picture = FitPicture(windowWidth, windowHeight);
    return Vector2::Scale(
        {(point.x - picture.x) / picture.width, (windowHeight - point.y - picture.y) / picture.height}, Screen::size());
}

void WindowInput::Take(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TakeKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
        case SDL_TEXTEDITING: return InputFeed::Composition(event.edit.text);
        // SDL allocates this text and leaves freeing it to the receiver, so it is released only
        // after it has been reported.
        case SDL_TEXTEDITING_EXT: InputFeed::Composition(event.editExt.text); return SDL_free(event.editExt.text);
        // SDL counts whole pixels here; the half moves the point to the pixel's centre.
        case SDL_MOUSEMOTION: return InputFeed::MouseMove(ToScreen(event.motion.x + 0.5f, event.motion.y + 0.5f));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TakeMouseButton(event);
        case SDL_MOUSEWHEEL: return InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TakeFinger(event);
    }
}

void WindowInput::TakeMouseButton(const SDL_Event& event) const {
    constexpr int kButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    // The place in kButtons is the number reported, so right is 1 and middle is 2, unlike in SDL.
    // Other buttons are dropped.
    const int button = static_cast<int>(std::ranges::find(kButtons, event.button.button) - kButtons);
    if (button == std::ssize(kButtons)) return;
    // The position is reported first, so that the press or release happens where this event says.
    InputFeed::MouseMove(ToScreen(event.button.x + 0.5f, event.button.y + 0.5f));
    event.type == SDL_MOUSEBUTTONDOWN ? InputFeed::MouseDown(button) : InputFeed::MouseUp(button);
}

void WindowInput::TakeFinger(const SDL_Event& event) const {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // The fingers on a touch pad are not on the picture.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions of the window, hence the multiplication by its size.
    const Vector2 position = ToScreen(finger.x * _width, finger.y * _height);
    if (event.type == SDL_FINGERDOWN) InputFeed::TouchDown(finger.fingerId, position);
    if (event.type == SDL_FINGERMOTION) InputFeed::TouchMove(finger.fingerId, position);
    if (event.type == SDL_FINGERUP) InputFeed::TouchUp(finger.fingerId, position);
}

void WindowInput::FollowTextEditing() {
    const bool wanted = Input::textInputWanted();
    // SDL is called only when the wish changes, while the rectangle below is set again on each
    // call during editing, as the caret may move.
    if (std::exchange(_editing, wanted) != wanted) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    if (!wanted) return;
    const PixelRect picture = FitPicture(_width, _height);
    const float scale = picture.width / Screen::size().x;
    const Rect caret = Input::textInputRect();
    // The caret's upper edge, yMax, becomes the rectangle's top, because the vertical axis is
    // flipped.
    const PixelRect area = PixelRect::From({picture.x + caret.x * scale, _height - picture.y - caret.yMax() * scale,
                                            caret.width * scale, caret.height * scale});
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_SetTextInputRect(&rect);
}

}  // namespace kavrix
