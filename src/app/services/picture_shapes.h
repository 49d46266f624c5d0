// The two shapes in which players' pictures are handed on. Both are opaque.
#pragma once

#include "engine/base/bitmap.h"

namespace kavrix {

// A long, thin picture makes a square of many times its own size.
constexpr int kLargestSquareSide = 4096;

// The picture in the middle of a black square. Throws when that would be too large.
Bitmap PadToSquare(const Bitmap& picture);

// Every second pixel of every second row.
Bitmap HalfSize(const Bitmap& picture);

}  // namespace kavrix
