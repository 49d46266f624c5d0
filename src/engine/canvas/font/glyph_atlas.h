// The picture in which a font keeps the glyphs that are in use, each at the pixel size it is shown at. It starts
// small and grows; once it is large, filling up empties it and the labels on screen ask for their glyphs again.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/canvas/font/font_face.h"

namespace kavrix {

// In pixels, y up. Both rectangles include a clear rim, so that scaled glyphs keep their soft edges.
struct Glyph {
    int x = 0;  // in the atlas
    int y = 0;
    int width = 0;  // 0 for a glyph without a picture
    int height = 0;
    int left = 0;  // from the pen
    int bottom = 0;
};

class GlyphAtlas {
public:
    struct Sides {
        int first = 512;
        int usual = 2048;
        int largest = 4096;  // taken only when the glyphs of a single frame need it
    };

    GlyphAtlas() : GlyphAtlas(Sides{}) {}
    explicit GlyphAtlas(Sides sides) : _sides(sides) { Resize(sides.first); }

    // Draws the glyph if it is new. One for which there is no room even after emptying has no picture.
    Glyph Request(FontFace& face, const GlyphShape& shape, int frame);

    int side() const { return _side; }
    // Coverage, one byte a pixel, the bottom row first.
    const Bytes& pixels() const { return _pixels; }
    // Changes when texture coordinates that were handed out stop being true.
    int generation() const { return _generation; }
    // Changes with the pixels.
    int revision() const { return _revision; }

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    bool Place(Glyph& glyph);
    bool MakeRoom(int frame);
    void Resize(int side);
    void Draw(const Glyph& glyph, const GlyphBitmap& bitmap);

    Sides _sides;
    int _side = 0;
    Bytes _pixels;
    std::vector<Shelf> _shelves;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::optional<int> _emptiedInFrame;
    int _generation = 0;
    int _revision = 0;
};

}  // namespace kavrix
