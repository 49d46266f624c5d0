/*
 * Makes new bitmaps from a picture and leaves the picture itself unchanged, one by copying whole
 * rows into a larger square, the other by picking single pixels.
 */
#include "app/services/picture_shapes.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/numbers.h"

namespace kavrix {

Bitmap PadToSquare(const Bitmap& picture) {
    const int side = std::max(picture.width(), picture.height());
    // Checked before the square is allocated; a side of exactly 4096 is allowed.
    if (side > kLargestSquareSide) {
        throw std::length_error(Format("a picture of {0} x {1} is too large", picture.width(), picture.height()));
    }
    Bitmap square(side, side);
    // An odd remainder puts the smaller margin first: a 5 x 2 picture fills rows 1 and 2 of 5.
    const int left = (side - picture.width()) / 2;
    const int bottom = (side - picture.height()) / 2;
    const std::size_t rowBytes = picture.width() * sizeof(Color32);
    for (int y = 0; y < picture.height(); ++y) {
        const std::size_t target = (static_cast<std::size_t>(bottom + y) * side + left) * sizeof(Color32);
        std::ranges::copy(picture.bytes().subspan(y * rowBytes, rowBytes), square.bytes().begin() + target);
    }
    square.MakeOpaque();
    return square;
}

Bitmap HalfSize(const Bitmap& picture) {
    // Either rounding of an odd side stays inside the picture: 5 gives at most 3 columns, read at
    // 0, 2 and 4. A side of 1 must not shrink to 0.
    const auto half = [](int side) { return std::max(1, RoundToInt(side * 0.5)); };
    Bitmap copy(half(picture.width()), half(picture.height()));
    for (int y = 0; y < copy.height(); ++y) {
        for (int x = 0; x < copy.width(); ++x) copy.Set(x, y, picture.At(2 * x, 2 * y));
    }
    copy.MakeOpaque();
    return copy;
}

}  // namespace kavrix
