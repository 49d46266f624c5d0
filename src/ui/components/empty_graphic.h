// A plain rectangle of its colour; when that is clear, an area that only takes touches.
#pragma once

#include "engine/canvas/graphic.h"

namespace kavrix {

class EmptyGraphic : public Graphic {};

}  // namespace kavrix
