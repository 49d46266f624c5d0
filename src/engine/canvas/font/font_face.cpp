/*
 * Reads a scalable font with FreeType, measures its characters and renders their glyphs to 8-bit
 * coverage. Metrics are kept in ems, independent of size, and are loaded once per character.
 * Render also needs them for the glyph index; it changes the one FreeType face in place, so calls
 * on the same object must not overlap.
 */
#include "engine/canvas/font/font_face.h"

#include <ft2build.h>

#include <algorithm>
#include <stdexcept>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace kavrix {

namespace {

constexpr FT_Fixed kOne = 0x10000;
// Moves each point to the right by a fifth of its height: 10 pixels above the baseline, that is 2
// pixels.
constexpr FT_Matrix kSlant{kOne, kOne / 5, 0, kOne};
constexpr int kSubpixels = 64;
// Rendered with a pitch of 0, so all three rows read these same bytes and make a solid square.
constexpr uint8_t kSolidRow[] = {255, 255, 255};
// No honest glyph is this many times the size of its em square.
constexpr int kLargestGlyphInEms = 4;

bool IsOversized(const FT_Outline& outline, int pixelSize) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // Outline coordinates are in 1/64 pixel. At 32 pixels the limit is 33 * 64 * 4 = 8448, which
    // is 132 pixels.
    return std::max(box.xMax - box.xMin, box.yMax - box.yMin) > (pixelSize + 1) * kSubpixels * kLargestGlyphInEms;
}

}  // namespace

// A library of its own for each face, so that a font may be opened on a loading thread.
struct FontFace::Native {
    // Closes the face too, since it belongs to the library.
    ~Native() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int pixelSize = 0;
};

// FreeType reads from _file without copying it, so the bytes must stay in place while the face is
// open.
FontFace::FontFace(Bytes file) : _file(std::move(file)), _native(std::make_unique<Native>()) {
    FT_Face& face = _native->face;
    if (FT_Init_FreeType(&_native->library) != 0 ||
        FT_New_Memory_Face(_native->library, _file.data(), static_cast<FT_Long>(_file.size()), 0, &face) != 0 ||
        !FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        throw std::runtime_error("not a TrueType or OpenType font");
    }
    const float em = face->units_per_EM;
    _ascent = face->ascender / em;
    // The descender is normally negative. With 800, -200 and a height of 900, the line takes 1000
    // units, so that neighbouring lines do not run into each other.
    _lineHeight = std::max<int>(face->height, face->ascender - face->descender) / em;
}

FontFace::~FontFace() = default;

const FontFace::Metrics& FontFace::MetricsOf(char32_t code) {
    Metrics& metrics = code < _ascii.size() ? _ascii[code] : _metrics[code];
    // Load leaves both tables alone, so the reference is still good when the result is stored.
    if (!metrics.known) metrics = Load(code);
    return metrics;
}

FontFace::Metrics FontFace::Load(char32_t code) const {
    // FreeType answers index 0 for a character that the font lacks; the advance is then that of
    // its substitute glyph.
    const FT_UInt index = FT_Get_Char_Index(_native->face, code);
    FT_Fixed advance = 0;
    FT_Get_Advance(_native->face, index, FT_LOAD_NO_SCALE, &advance);
    return {index, static_cast<float>(advance) / _native->face->units_per_EM, true};
}

GlyphBitmap FontFace::Render(const GlyphShape& shape) {
    if (shape.code == kSolidGlyph) return {.width = 3, .height = 3, .pitch = 0, .pixels = kSolidRow};
    const FT_Face face = _native->face;
    // If the size is refused, pixelSize keeps its old value and the next call tries again.
    if (_native->pixelSize != shape.pixelSize && FT_Set_Pixel_Sizes(face, 0, shape.pixelSize) != 0) return {};
    _native->pixelSize = shape.pixelSize;

    // Light hinting sharpens horizontal strokes and leaves the widths alone.
    if (FT_Load_Glyph(face, MetricsOf(shape.code).index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    // Comes before the rendering, so that a broken outline cannot demand an enormous bitmap.
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || IsOversized(slot->outline, shape.pixelSize)) return {};
    if (shape.bold) {
        // In 1/64 pixel, like the outline; strokes grow half as much in height as in width.
        const auto weight = static_cast<FT_Pos>(kBoldWeight * static_cast<float>(shape.pixelSize * kSubpixels));
        FT_Outline_EmboldenXY(&slot->outline, weight, weight / 2);
    }
    // Bold and slant both work on the outline, so they must precede FT_Render_Glyph, which turns
    // it into a bitmap.
    if (shape.italic) FT_Outline_Transform(&slot->outline, &kSlant);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    // The pixels belong to FreeType's glyph slot and last only until the next glyph is loaded, so
    // the caller has to use or copy them first.
    return {.width = static_cast<int>(slot->bitmap.width),
            .height = static_cast<int>(slot->bitmap.rows),
            .left = slot->bitmap_left,
            .top = slot->bitmap_top,
            .pitch = slot->bitmap.pitch,
            .pixels = slot->bitmap.buffer};
}

}  // namespace kavrix
