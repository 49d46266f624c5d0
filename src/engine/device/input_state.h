// What stands behind Input and InputFeed: the reports that wait, and the state that they have made for this frame.
#pragma once

#include <bitset>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "engine/base/frame_hook.h"
#include "engine/device/input.h"

namespace kavrix {

// Numbered switches with their edges of this frame. Numbers out of range are never on.
template <size_t kCount>
struct Switches {
    std::bitset<kCount> held, down, up;

    static bool Has(int index) { return static_cast<size_t>(index) < kCount; }
    bool IsHeld(int index) const { return Has(index) && held[index]; }
    bool WentDown(int index) const { return Has(index) && down[index]; }
    bool WentUp(int index) const { return Has(index) && up[index]; }
    bool Changed(int index) const { return WentDown(index) || WentUp(index); }
    bool AnyChanged() const { return (down | up).any(); }

    void Set(int index, bool on) {
        if (!Has(index) || held[index] == on) return;
        held[index] = on;
        (on ? down : up)[index] = true;
    }
    void ReleaseAll() { up |= std::exchange(held, {}); }
    void ForgetEdges() { down = up = {}; }
};

class InputState {
public:
    // A report answers false, having changed nothing, when it has to wait for the next frame.
    std::deque<std::function<bool(InputState&)>> reports;

    Switches<512> keys;
    Switches<3> buttons;
    Vector2 mousePosition, mouseDelta, wheel;
    bool mousePresent = false;
    std::vector<Touch> touches;
    bool multiTouch = true;
    std::vector<Keystroke> keystrokes;
    std::string composition;
    int textInputFrames = 0;  // for how many more frames text is wanted
    Rect textInputRect;
    // The covered areas of this frame, and those named for the next one.
    std::vector<Rect> covering, coveringNext;
    // Where the cameras drew in the last frame that was drawn.
    std::vector<Rect> drawn;

    bool IsCovered(Vector2 position) const;
    bool IsDrawn(Vector2 position) const;

    bool PressKey(KeyCode key);
    bool ReleaseKey(KeyCode key);
    bool TypeText(const std::string& text);
    bool Compose(const std::string& text);
    bool TurnWheel(Vector2 notches);
    bool MoveMouse(Vector2 position);
    bool SetMouseButton(int button, bool down);
    bool BeginFinger(long long finger, Vector2 position);
    bool MoveFinger(long long finger, Vector2 position, TouchPhase phase);
    bool ReleaseAll();

private:
    // Where a touch comes from: a finger, or the mouse when empty.
    using Source = std::optional<long long>;

    void BeginFrame();
    bool Holds(KeyCode left, KeyCode right) const;
    Touch* FindTouch(Source source);
    Touch& BeginTouch(Source source, Vector2 position);
    void MoveTouch(Touch& touch, Vector2 position, TouchPhase phase);
    void PlacePointer(Vector2 position, bool byMouse);
    // Whether a press that begins there has anything to reach.
    bool Reaches(Vector2 position) const { return IsDrawn(position) || IsCovered(position); }

    std::vector<std::pair<Source, int>> _fingerIds;
    int _primaryFingerId = -1;  // the finger that stands in for the mouse
    bool _textTyped = false;
    Touch _lastTap;
    std::optional<float> _lastTapTime;
    FrameHook _hook{FramePhase::Input, "Input", [this] { BeginFrame(); }};
};

}  // namespace kavrix
