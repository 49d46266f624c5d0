// The layer of the colliders that a map's ground is made of.
#pragma once

#include "engine/scene/layers.h"

namespace kavrix {

// Empty when the application names no such layer.
inline int GroundLayerMask() { return LayerMask::GetMask({"LandScape"}); }

}  // namespace kavrix
