/*
 * Answers questions about the screen from two sizes kept for the run: that of the display and an
 * optional one of the picture. The host changes the first through SetDisplaySize, the application
 * the second through SetResolution, and neither call touches the other's size. Describe gives
 * scripts names for these functions and for the fields of ScreenSettings.
 */
#include "engine/device/screen.h"

#include <algorithm>
#include <optional>

#include "engine/base/bitmap.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

struct Sizes {
    Resolution display;
    std::optional<Resolution> picture;
};

// While no picture size is set, this follows each change of the display; afterwards a resized
// window no longer alters it.
Resolution PictureSize() { return PerRun<Sizes>().picture.value_or(PerRun<Sizes>().display); }

}  // namespace

int Screen::width() { return PictureSize().width; }
int Screen::height() { return PictureSize().height; }
Resolution Screen::currentResolution() { return PerRun<Sizes>().display; }
ScreenSettings& Screen::settings() { return PerRun<ScreenSettings>(); }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // The check comes first, so a size that throws leaves both the picture and the full-screen
    // setting as they were.
    Bitmap::CheckSize(width, height);
    PerRun<Sizes>().picture = {width, height};
    settings().fullScreen = fullScreen;
}

void Screen::SetDisplaySize(int width, int height) {
    // A size out of range is clamped, not refused: 0 x 720 becomes 1 x 720. This keeps the sides
    // above zero for code that divides by them, such as FitPicture.
    PerRun<Sizes>().display = {std::clamp(width, 1, Bitmap::kLargestSide), std::clamp(height, 1, Bitmap::kLargestSide)};
}

void SleepTimeout::Describe(Type<SleepTimeout>& type) {
    type.Constant("NeverSleep", NeverSleep).Constant("SystemSetting", SystemSetting);
}

void Resolution::Describe(Type<Resolution>& type) {
    type.Field("width", &Resolution::width, Script).Field("height", &Resolution::height, Script);
}

void Screen::Describe(Type<Screen>& type) {
    type.StaticProperty("width", &Screen::width)
        .StaticProperty("height", &Screen::height)
        .StaticProperty("safeArea", &Screen::safeArea)
        .StaticProperty("dpi", &Screen::dpi)
        .StaticProperty("currentResolution", &Screen::currentResolution)
        .Static("SetResolution", &Screen::SetResolution)
        .RunField("orientation", &ScreenSettings::orientation)
        .RunField("autorotateToLandscapeLeft", &ScreenSettings::autorotateToLandscapeLeft)
        .RunField("autorotateToLandscapeRight", &ScreenSettings::autorotateToLandscapeRight)
        .RunField("autorotateToPortrait", &ScreenSettings::autorotateToPortrait)
        .RunField("autorotateToPortraitUpsideDown", &ScreenSettings::autorotateToPortraitUpsideDown)
        .RunField("fullScreen", &ScreenSettings::fullScreen)
        .RunField("sleepTimeout", &ScreenSettings::sleepTimeout);
}

}  // namespace kavrix
