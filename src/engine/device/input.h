// Keys, mouse, touches and typed text. The host's window (or a test) reports to `InputFeed` at any time; `Input` shows
// a state that is fixed for the frame in FramePhase::Input. Positions are screen pixels from the bottom left corner.
//
// Mouse and fingers stand in for each other: the left button is also a touch, and the first finger is also the mouse.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/device/key_code.h"

namespace kavrix {

template <class T>
class Type;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  // the lowest number that was free when the touch began
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    bool fromMouse = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    static void Describe(Type<Touch>& type);
};

// One step of typing: a key that went down or repeats, or else finished text.
struct Keystroke {
    KeyCode key = KeyCode::None;
    std::string text;
    bool shift = false;
    bool control = false;
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Mouse buttons count as keys here.
    static bool anyKey();
    static bool anyKeyDown();

    // Buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // In notches; y is positive away from the user.
    static Vector2 mouseScrollDelta();
    // True while a real mouse, and not a finger, was the last to set `mousePosition`.
    static bool mousePresent();

    // "Mouse X", "Mouse Y" (a tenth of the pixels moved), "Mouse ScrollWheel" (a tenth of the notches), "Horizontal"
    // and "Vertical" (arrows or WASD: -1, 0 or 1). Throws for any other name.
    static float GetAxis(std::string_view name);

    static int touchCount();
    // Throws for an index outside [0, touchCount).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // While false, a finger that comes down beside another is ignored.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // This frame's typing in order, and the text of it alone.
    static const std::vector<Keystroke>& keystrokes();
    static std::string inputString();
    // What the input method is still composing.
    static const std::string& compositionString();

    // Whoever edits text calls this in every frame that it does, with the caret's rectangle on the screen. The host
    // keeps its input method open, near that rectangle, until a whole frame has passed without a call.
    static void RequestTextInput(const Rect& caret);
    static bool textInputWanted();
    static Rect textInputRect();

    // What is drawn over the screen outside the canvas, the immediate-mode GUI, names the areas that it shows in each
    // frame that it shows them, and the pointer there is its own in the next frame: the event system sends nothing to
    // the canvas under them, and counts the pointer as over the UI, so that the world behind hears nothing either.
    static void CoverScreen(const Rect& area);
    static bool IsCovered(Vector2 position);

    // The renderer names the areas of the screen that its cameras drew, in each frame that it draws, and they hold
    // until the next drawn frame. Where none of them lies nothing is shown but black, such as beside a picture that
    // keeps its shape in a wider window: a press, a touch or a turn of the wheel that begins there is not reported,
    // unless the immediate-mode GUI covers the point, so that it reaches no world beyond the picture's edge and no UI.
    // While none is named the whole screen is drawn.
    static void SetDrawnAreas(const std::vector<Rect>& areas);
    static bool IsDrawn(Vector2 position);

    static void Describe(Type<Input>& type);
};

// Reports are applied in order. One that would hide an earlier one from the frame (the release of a key that has just
// gone down, a move away from where a press began) waits for the next frame, with all that follow it.
class InputFeed {
public:
    // A second KeyDown of a held key is a repeat: it makes a keystroke only.
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void Text(std::string text);
    static void Composition(std::string text);

    static void MouseMove(Vector2 position);
    static void MouseDown(int button);
    static void MouseUp(int button);
    static void Wheel(Vector2 notches);

    // `finger` is any number that tells the fingers on the screen apart.
    static void TouchDown(long long finger, Vector2 position);
    static void TouchMove(long long finger, Vector2 position);
    static void TouchUp(long long finger, Vector2 position);

    // The window lost the focus: keys and buttons go up and touches are canceled.
    static void ReleaseAll();

    // Whether reports still wait for a frame.
    static bool pending();
};

}  // namespace kavrix
