/*
 * Keeps one ImGui font for each pixel size and fills it from the engine's font as texts need
 * characters. When glyphs move in the engine's atlas, the stored texture coordinates no longer
 * hold, but only a flag is set. The next Refresh then empties the fonts, and For fills them again
 * on demand.
 */
#include "engine/gui/gui_fonts.h"

#include <imgui.h>

#include <algorithm>

#include "engine/base/text.h"
#include "engine/render/texture.h"

namespace kavrix {
namespace {

constexpr int kFirstSize = 16;
constexpr int kLargestSize = 200;
// What ImGui draws of its own accord: blanks, passwords, cut titles and characters that it cannot hold.
constexpr std::string_view kAlwaysNeeded = " *.?";

}  // namespace

GuiFonts::GuiFonts(ImFontAtlas& atlas) : _atlas(atlas) {
    _font->AddUser(*this);
    _atlas.TexID = _font->texture().get();
    _atlas.TexReady = true;
}

GuiFonts::~GuiFonts() { _font->RemoveUser(*this); }

void GuiFonts::Refresh() {
    // Cleared first, so that a move caused by the requests below marks the fonts stale again.
    if (!std::exchange(_stale, false)) return;
    const Glyph solid = _font->RequestGlyph({kSolidGlyph, kFirstSize});
    // Filled shapes take their colour from this point, the middle of the solid glyph.
    _atlas.TexUvWhitePixel = {solid.x + solid.width / 2.0f, solid.y + solid.height / 2.0f};
    for (const auto& [size, font] : _sizes) font->ClearOutputData();
    // Gives the atlas a loaded first font, which ImGui takes as its default.
    For(kFirstSize, "");
}

ImFont& GuiFonts::For(int pixelSize, std::string_view text) {
    pixelSize = std::clamp(pixelSize, 1, kLargestSize);
    ImFont*& font = _sizes[pixelSize];
    if (!font) _atlas.Fonts.push_back(font = IM_NEW(ImFont));

    std::u32string missing;
    if (!font->IsLoaded()) {
        font->ContainerAtlas = &_atlas;
        font->FontSize = std::ceil(pixelSize * _font->lineHeight());
        missing = ToUtf32(kAlwaysNeeded);
    }
    for (std::size_t position = 0; position < text.size();) {
        const char32_t code = NextCodePoint(text, position);
        if (code < ' ' || code > IM_UNICODE_CODEPOINT_MAX || font->FindGlyphNoFallback(code)) continue;
        if (missing.find(code) == missing.npos) missing += code;
    }
    for (const char32_t code : missing) AddGlyph(*font, pixelSize, code);
    if (!missing.empty()) font->BuildLookupTable();
    return *font;
}

void GuiFonts::AddGlyph(ImFont& font, int pixelSize, char32_t code) {
    const Glyph glyph = _font->RequestGlyph({code, pixelSize});
    // Counted down from the top of the line: with an ascent of 18 pixels, a glyph whose bottom is
    // -4 ends at 22.
    const float bottom = std::round(pixelSize * _font->ascent()) - glyph.bottom;
    font.AddGlyph(nullptr, code, glyph.left, bottom - glyph.height, glyph.left + glyph.width, bottom, glyph.x,
                  glyph.y + glyph.height, glyph.x + glyph.width, glyph.y, std::round(pixelSize * _font->Advance(code)));
}

}  // namespace kavrix
