// Turns SDL's keyboard, text, mouse and finger events into reports to `InputFeed`, and keeps the input method open
// while text is edited. A part of the window.
#pragma once

#include "engine/base/bitmap.h"
#include "engine/base/math.h"

union SDL_Event;

namespace kavrix {

// Where the screen's picture lies in a window of that size: as large as it fits, in the middle.
PixelRect FitPicture(int windowWidth, int windowHeight);
// From a point of a window of that size, counted from its top left corner, to the screen's picture.
Vector2 WindowToScreen(int windowWidth, int windowHeight, Vector2 point);

class WindowInput {
public:
    WindowInput();

    // In the units of SDL's events.
    void SetWindowSize(int width, int height);
    void Take(const SDL_Event& event) const;
    void FollowTextEditing();

private:
    // From the window's top left corner to screen pixels.
    Vector2 ToScreen(float x, float y) const { return WindowToScreen(_width, _height, {x, y}); }
    void TakeFinger(const SDL_Event& event) const;
    void TakeMouseButton(const SDL_Event& event) const;

    int _width = 1;
    int _height = 1;
    bool _editing = false;
};

}  // namespace kavrix
