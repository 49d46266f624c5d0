// The engine's default font as Dear ImGui's fonts, one for each size in use. Nothing is baked ahead: a character is put
// into the engine font's own atlas when a text first needs it. Texture coordinates are in texels, as that atlas grows.
#pragma once

#include <map>
#include <string_view>

#include "engine/canvas/font/font.h"

struct ImFont;
struct ImFontAtlas;

namespace kavrix {

class GuiFonts final : Font::User {
public:
    explicit GuiFonts(ImFontAtlas& atlas);
    ~GuiFonts();
    GuiFonts(const GuiFonts&) = delete;

    // Before each of ImGui's frames.
    void Refresh();
    // The font of that size, holding every character of `text`.
    ImFont& For(int pixelSize, std::string_view text);

private:
    void OnGlyphsMoved() override { _stale = true; }
    void AddGlyph(ImFont& font, int pixelSize, char32_t code);

    ImFontAtlas& _atlas;
    std::shared_ptr<Font> _font = Font::Default();
    std::map<int, ImFont*> _sizes;  // the atlas owns them
    bool _stale = true;
};

}  // namespace kavrix
