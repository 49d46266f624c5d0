/*
 * Turns the screen size into the one factor that a canvas is scaled by, and has the canvas on its
 * own object refit when the scaler is enabled or a setting changes while it is active.
 */
#include "engine/canvas/canvas_scaler.h"

#include "engine/canvas/canvas.h"
#include "engine/reflect/type.h"

namespace kavrix {

float CanvasScaler::ScaleFor(const Canvas& canvas) const {
    // A world canvas has no screen to match, so it takes the fixed factor in either mode.
    if (_uiScaleMode != ScaleMode::ScaleWithScreenSize || canvas.renderMode() == RenderMode::WorldSpace)
        return _scaleFactor;
    const Vector2 screen = canvas.pixelRect().size();
    const float byWidth = screen.x / _referenceResolution.x;
    const float byHeight = screen.y / _referenceResolution.y;
    // With the 1280x720 reference, a 2560x720 screen gives byWidth 2 and byHeight 1: Expand takes
    // 1, Shrink 2, and a match of 0.5 about 1.41.
    if (_screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
    if (_screenMatchMode == ScreenMatchMode::Shrink) return std::max(byWidth, byHeight);
    // A geometric mean: twice as wide and half as high cancel out.
    return std::pow(byWidth, 1 - _matchWidthOrHeight) * std::pow(byHeight, _matchWidthOrHeight);
}

void CanvasScaler::Apply() {
    if (auto* canvas = gameObject().FindComponent<Canvas>()) canvas->FitToScreen();
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    using T = CanvasScaler;
    constexpr Use kBoth = Script | Stored;
    // Properties rather than fields, so that each value passes its setter, which clamps the match
    // and refits the canvas.
    type.Extends<UIBehaviour>()
        .Property("uiScaleMode", &T::uiScaleMode, &T::SetUiScaleMode, kBoth)
        .Property("scaleFactor", &T::scaleFactor, &T::SetScaleFactor, kBoth)
        .Property("referenceResolution", &T::referenceResolution, &T::SetReferenceResolution, kBoth)
        .Property("screenMatchMode", &T::screenMatchMode, &T::SetScreenMatchMode, kBoth)
        .Property("matchWidthOrHeight", &T::matchWidthOrHeight, &T::SetMatchWidthOrHeight, kBoth)
        .Property("referencePixelsPerUnit", &T::referencePixelsPerUnit, &T::SetReferencePixelsPerUnit, kBoth);
}

}  // namespace kavrix
