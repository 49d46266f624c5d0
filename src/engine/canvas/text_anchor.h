// Where content sits in a larger rectangle: a label's text, or the children of a layout group.
#pragma once

#include "engine/base/math.h"

namespace kavrix {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The share of the free space that lies left of the content (x) and above it (y).
inline Vector2 AlignmentShares(TextAnchor anchor) {
    const unsigned index = static_cast<unsigned>(anchor) % 9;
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

}  // namespace kavrix
