// The display, and the picture that is drawn for it. The picture has the display's size until a resolution is set;
// from then on it is scaled to fit. Without a window the display is 1280 x 720.
#pragma once

#include "engine/base/math.h"

namespace kavrix {

template <class T>
class Type;

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static void Describe(Type<SleepTimeout>& type);
};

struct Resolution {
    int width = 1280;
    int height = 720;

    bool operator==(const Resolution&) const = default;
    static void Describe(Type<Resolution>& type);
};

// What the application asks of the display, and what the host knows of it. A desktop window cannot rotate, and never
// takes the whole desktop.
struct ScreenSettings {
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool fullScreen = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
    float dpi = 160;
};

class Screen {
public:
    // Of the picture.
    static int width();
    static int height();
    static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    static Rect safeArea() { return {0, 0, size().x, size().y}; }
    static float dpi() { return settings().dpi; }
    // Of the display.
    static Resolution currentResolution();

    // Takes effect at once. Throws for a side outside [1, 8192].
    static void SetResolution(int width, int height, bool fullScreen);
    static ScreenSettings& settings();

    // For the host and tests: the display, that is the window, has this size now.
    static void SetDisplaySize(int width, int height);

    static void Describe(Type<Screen>& type);
};

}  // namespace kavrix
