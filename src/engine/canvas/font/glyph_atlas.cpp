/*
 * Packs rendered glyphs into one square picture and remembers where each went. Request looks a
 * glyph up by key; on a miss the face renders it, Place finds a spot on a shelf, MakeRoom is asked
 * until one is found, and Draw copies the pixels in. Shelves stack up from row 0 and fill from the
 * left, and they are given up only all together.
 */
#include "engine/canvas/font/glyph_atlas.h"

#include <algorithm>

namespace kavrix {

namespace {

constexpr int kRim = 1;
// Shelf heights are multiples of this, so that glyphs of similar height share one.
constexpr int kShelfStep = 4;

// Slant is bit 0, weight bit 1, the size starts at bit 2 and the code at bit 32: size 20 in bold
// gives 82 in the low half. A size must stay below 2^30 to keep out of the code's bits.
uint64_t KeyOf(const GlyphShape& shape) {
    return uint64_t{shape.code} << 32 | static_cast<uint64_t>(shape.pixelSize) << 2 | shape.bold << 1 | shape.italic;
}

}  // namespace

Glyph GlyphAtlas::Request(FontFace& face, const GlyphShape& shape, int frame) {
    if (const auto found = _glyphs.find(KeyOf(shape)); found != _glyphs.end()) return found->second;

    Glyph glyph;
    if (const GlyphBitmap bitmap = face.Render(shape); bitmap.width > 0 && bitmap.height > 0) {
        glyph = {.width = bitmap.width + 2 * kRim,
                 .height = bitmap.height + 2 * kRim,
                 .left = bitmap.left - kRim,
                 .bottom = bitmap.top - bitmap.height - kRim};
        while (!Place(glyph)) {
            // Nothing is stored here, so a later request tries again; a blank glyph is stored,
            // with width 0.
            if (!MakeRoom(frame)) return {};
        }
        Draw(glyph, bitmap);
    }
    return _glyphs[KeyOf(shape)] = glyph;
}

bool GlyphAtlas::Place(Glyph& glyph) {
    // Rounds up: 13 becomes 16, and 16 stays.
    const int height = (glyph.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf =
        std::ranges::find_if(_shelves, [&](auto& s) { return s.height == height && s.used + glyph.width <= _side; });
    if (shelf == _shelves.end()) {
        const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (y + height > _side || glyph.width > _side) return false;
        shelf = _shelves.insert(shelf, {y, height, 0});
    }
    glyph.x = shelf->used;
    glyph.y = shelf->y;
    shelf->used += glyph.width;
    return true;
}

bool GlyphAtlas::MakeRoom(int frame) {
    // With the default sides the atlas doubles to 2048, is then emptied at most once for a frame
    // number, and only after that grows to 4096.
    if (_side >= _sides.usual && _emptiedInFrame != frame) {
        _emptiedInFrame = frame;
        _glyphs.clear();
        _shelves.clear();
        std::ranges::fill(_pixels, 0);
    } else if (_side < _sides.largest) {
        Resize(_side * 2);
    } else {
        return false;
    }
    ++_generation;
    return true;
}

void GlyphAtlas::Resize(int side) {
    Bytes pixels(static_cast<size_t>(side) * side);
    // Row by row, because the distance between rows changes with the side.
    for (int y = 0; y < _side; ++y) std::copy_n(&_pixels[y * _side], _side, &pixels[y * side]);
    _pixels = std::move(pixels);
    _side = side;
    ++_revision;
}

void GlyphAtlas::Draw(const Glyph& glyph, const GlyphBitmap& bitmap) {
    for (int row = 0; row < bitmap.height; ++row) {
        // Flips the picture: of 10 rows in a glyph at y 0, row 0 lands on 10 and row 9 on 1.
        const int y = glyph.y + kRim + bitmap.height - 1 - row;
        std::copy_n(bitmap.pixels + row * bitmap.pitch, bitmap.width, &_pixels[y * _side + glyph.x + kRim]);
    }
    ++_revision;
}

}  // namespace kavrix
