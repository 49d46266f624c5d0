// The layout of a recycling list, for tests and benchmarks: 400 units long, with an item every 100.
#pragma once

#include "engine/base/format.h"

namespace kavrix::test {

// Format turns doubled braces into single ones and fills in the direction: a vertical list gets
// InfiniteVerticalScroll and VerticalLayoutGroup, with "horizontal" set to false. An item's
// minimum of 90 and the spacing of 10 make the step of 100, so four items fit the view. The single
// "Item" is the only child given.
inline std::string ListLayout(bool vertical) {
    return Format(R"({{"name": "List", "rect": {{"sizeDelta": [400, 400]}},
        "components": [{{"type": "Engine.Image"}}, {{"type": "Engine.Mask"}},
                       {{"type": "Infinite{0}Scroll", "content": "@Items", "{1}": false, "movementType": "Clamped"}}],
        "children": [{{"name": "Items", "rect": {{"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}},
            "components": [{{"type": "Engine.{0}LayoutGroup", "spacing": 10}},
                           {{"type": "Engine.ContentSizeFitter", "horizontalFit": "MinSize", "verticalFit": "MinSize"}}],
            "children": [{{"name": "Item", "rect": {{}},
                "components": [{{"type": "Engine.LayoutElement", "minWidth": 90, "minHeight": 90}},
                               {{"type": "Engine.Text"}}]}}]}}]}})",
                  vertical ? "Vertical" : "Horizontal", vertical ? "horizontal" : "vertical");
}

}  // namespace kavrix::test
