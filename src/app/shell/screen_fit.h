// How the game's 16:9 design is fitted to the display. The engine hub settles it at start, for the whole run.
#pragma once

#include "engine/base/math.h"
#include "engine/base/per_run.h"

namespace kavrix {

struct ScreenFit {
    static constexpr float iTargetWidth = 1280;
    static constexpr float iTargetHeight = 720;
    static constexpr float fTargetAspect = iTargetWidth / iTargetHeight;

    static const ScreenFit& Current() { return PerRun<ScreenFit>(); }
    // Fits the present display, and sets the resolution and the UI root to match.
    static void Apply();

    bool IsWide() const { return fAspect > fTargetAspect + 0.01f; }

    // The display.
    int iScreenOriginWidth = 0;
    int iScreenOriginHeight = 0;
    float fAspect = 0;

    // The picture.
    int iScreenWidth = 1280;
    int iScreenHeight = 720;

    // The cameras' viewport: on a wide display a centred column of the design's shape, otherwise everything.
    Rect rScreenRect;
    bool bScreenRectReady = false;
};

}  // namespace kavrix
