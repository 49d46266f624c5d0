// What an object wants of a layout along one axis (0 is x, 1 is y), all its layout elements taken together.
#pragma once

#include "engine/canvas/layout_element.h"
#include "engine/canvas/rect_transform.h"

namespace kavrix {

struct LayoutSizes {
    float min = 0;
    float preferred = 0;  // never below `min`
    float flexible = 0;   // its weight when spare room is shared out

    static LayoutSizes Of(const RectTransform& rect, int axis);
};

// Null unless the component is a layout element that is at work.
ILayoutElement* AsActiveLayoutElement(Component& component);

// The same for the scripts.
struct LayoutUtility {
    static void Describe(Type<LayoutUtility>& type);
};

}  // namespace kavrix
