// One typeface file opened with FreeType: measures in ems, and glyph pictures at any pixel size. Owned by a Font.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/base/bytes.h"

namespace kavrix {

// No character: a small, fully covered square, for underlines.
constexpr char32_t kSolidGlyph = 0x110000;

struct GlyphShape {
    char32_t code;
    int pixelSize;
    bool bold = false;
    bool italic = false;
};

// Coverage, top row first. `left` and `top` lead from the pen on the baseline to the top left corner.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int pitch = 0;
    const uint8_t* pixels = nullptr;
};

class FontFace {
public:
    // How much wider a bold glyph is, in ems.
    static constexpr float kBoldWeight = 1.0f / 28;

    // Throws when the bytes are no scalable font. Of a collection, the first face is used.
    explicit FontFace(Bytes file);
    ~FontFace();

    float ascent() const { return _ascent; }
    float lineHeight() const { return _lineHeight; }
    bool Has(char32_t code) { return MetricsOf(code).index != 0; }
    // Unhinted, so that a text measures and wraps the same at every scale.
    float Advance(char32_t code) { return MetricsOf(code).advance; }
    // Valid until the next call on this face. Empty for blanks and for glyphs that the file fails to describe.
    GlyphBitmap Render(const GlyphShape& shape);

private:
    struct Metrics {
        unsigned index = 0;
        float advance = 0;
        bool known = false;
    };
    struct Native;

    const Metrics& MetricsOf(char32_t code);
    Metrics Load(char32_t code) const;

    Bytes _file;
    std::unique_ptr<Native> _native;
    // The first code points, which most texts are made of, are looked up without hashing.
    std::array<Metrics, 128> _ascii;
    std::unordered_map<char32_t, Metrics> _metrics;
    float _ascent = 0;
    float _lineHeight = 0;
};

}  // namespace kavrix
