/*
 * Sets an object to its own minimum or preferred size, one axis per call, as the layout rebuilder
 * asks once the object's layout elements have calculated that axis.
 */
#include "engine/canvas/layout/content_size_fitter.h"

#include "engine/canvas/layout/layout_sizes.h"
#include "engine/reflect/type.h"

namespace kavrix {

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    if (mode == FitMode::Unconstrained) return;
    const LayoutSizes sizes = LayoutSizes::Of(rectTransform(), axis);
    // The cast relies on RectTransform::Axis numbering its values as the layout code does, 0 for x
    // and 1 for y.
    rectTransform().SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis),
                                              mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    using Self = ContentSizeFitter;
    type.Extends<UIBehaviour>()
        .Property("horizontalFit", &Self::horizontalFit, &Self::SetHorizontalFit, Stored | Script)
        .Property("verticalFit", &Self::verticalFit, &Self::SetVerticalFit, Stored | Script);
}

}  // namespace kavrix
