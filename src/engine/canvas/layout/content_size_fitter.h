// Gives its object the size that the object's text, image or layout group wants. It grows about the pivot.
#pragma once

#include "engine/canvas/layout/layout_rebuilder.h"

namespace kavrix {

class ContentSizeFitter : public LayoutBehaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode) { Set(_horizontalFit, mode); }
    FitMode verticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode) { Set(_verticalFit, mode); }

    void Fit(int axis);

    static void Describe(Type<ContentSizeFitter>& type);

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace kavrix
