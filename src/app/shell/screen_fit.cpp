/*
 * Chooses the size to render at and the part of the screen to draw in from the display's
 * resolution, then applies both to the screen, the canvas scaler and the UI camera.
 */
#include "app/shell/screen_fit.h"

#include <algorithm>

#include "engine/base/bitmap.h"
#include "engine/base/numbers.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "ui/framework/wnd_root.h"

namespace kavrix {
namespace {

// Rounds to the nearest whole pixel, 1279.6 to 1280, and never gives 0.
int Side(float length) { return std::clamp(TruncateToInt(length + 0.5f), 1, Bitmap::kLargestSide); }

ScreenFit FitTo(Resolution display) {
    ScreenFit fit{.iScreenOriginWidth = display.width,
                  .iScreenOriginHeight = display.height,
                  .fAspect = static_cast<float>(display.width) / display.height,
                  .rScreenRect = {0, 0, 1, 1},
                  .bScreenRectReady = true};
    if (fit.IsWide()) {
        // The rectangle below is a share of this new width, so the width must be set first.
        fit.iScreenWidth = Side(fit.iScreenHeight * fit.fAspect);
        fit.rScreenRect.width = ScreenFit::iTargetWidth / fit.iScreenWidth;
        fit.rScreenRect.x = (fit.iScreenWidth - ScreenFit::iTargetWidth) / 2 / fit.iScreenWidth;
    } else {
        // Never wider than the display. At a width of 720 and an aspect of 0.5 the height becomes
        // 1440.
        fit.iScreenWidth = std::min(fit.iScreenWidth, display.width);
        fit.iScreenHeight = Side(fit.iScreenWidth / fit.fAspect);
    }
    return fit;
}

}  // namespace

void ScreenFit::Apply() {
    const ScreenFit& fit = PerRun<ScreenFit>() = FitTo(Screen::currentResolution());
    Screen::SetResolution(fit.iScreenWidth, fit.iScreenHeight, true);
    if (const auto scaler = WndRoot::GetCanvasScaler(); scaler && fit.IsWide()) scaler->SetMatchWidthOrHeight(1);

    const Handle<GameObject> root = GameObject::Find("GUI_Root");
    if (const auto camera = root ? root->GetComponentInChildren<Camera>() : nullptr) {
        // The orthographic size is half the visible height, so one unit covers one pixel.
        camera->SetOrthographicSize(static_cast<float>(fit.iScreenHeight / 2));
    }
}

}  // namespace kavrix
