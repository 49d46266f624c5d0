/*
 * Combines what an object's active layout elements ask for into one minimum, preferred and
 * flexible size per axis. Wanted settles each of the three separately, so they may come from
 * different components. LayoutSizes::Of joins them for the layout code, and LayoutUtility offers
 * single values to scripts.
 */
#include "engine/canvas/layout/layout_sizes.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/scene/behaviour.h"

namespace kavrix {
namespace {

// The largest opinion among those of the highest priority.
float Wanted(const RectTransform& rect, float (ILayoutElement::*size)() const) {
    // Holds only opinions of zero or more, so a high priority element that answers -1 does not
    // silence the others. Priority 1 asking for 80 beats priority 0 asking for 200, but with -1
    // the 200 stands.
    std::optional<std::pair<int, float>> best;
    for (const auto& component : rect.gameObject().components()) {
        const ILayoutElement* element = AsActiveLayoutElement(*component);
        if (!element || (best && element->layoutPriority() < best->first)) continue;
        const std::pair opinion{element->layoutPriority(), (element->*size)()};
        if (opinion.second >= 0 && (!best || opinion > *best)) best = opinion;
    }
    return best ? best->second : 0;
}

template <float LayoutSizes::*kSize, int kAxis>
float SizeOf(const RectTransform& rect) {
    return LayoutSizes::Of(rect, kAxis).*kSize;
}

}  // namespace

ILayoutElement* AsActiveLayoutElement(Component& component) {
    const auto* behaviour = component.As<Behaviour>();
    return behaviour && behaviour->isActiveAndEnabled() ? component.As<ILayoutElement>() : nullptr;
}

LayoutSizes LayoutSizes::Of(const RectTransform& rect, int axis) {
    using Element = ILayoutElement;
    const float min = Wanted(rect, axis == 0 ? &Element::minWidth : &Element::minHeight);
    // A minimum of 100 raises a preferred size of 60 to 100.
    return {min, std::max(min, Wanted(rect, axis == 0 ? &Element::preferredWidth : &Element::preferredHeight)),
            Wanted(rect, axis == 0 ? &Element::flexibleWidth : &Element::flexibleHeight)};
}

void LayoutUtility::Describe(Type<LayoutUtility>& type) {
    type.Static("GetMinWidth", &SizeOf<&LayoutSizes::min, 0>)
        .Static("GetMinHeight", &SizeOf<&LayoutSizes::min, 1>)
        .Static("GetPreferredWidth", &SizeOf<&LayoutSizes::preferred, 0>)
        .Static("GetPreferredHeight", &SizeOf<&LayoutSizes::preferred, 1>);
}

}  // namespace kavrix
