// A typeface and the atlas of its glyphs. Characters that it lacks are taken from the default font.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/canvas/font/font_face.h"
#include "engine/canvas/font/glyph_atlas.h"
#include "engine/reflect/asset.h"

namespace kavrix {

class Texture;

class Font : public Asset {
public:
    // For whoever keeps texture coordinates of glyphs, from AddUser until RemoveUser.
    class User {
    public:
        // They must all be requested again. This may come in the middle of a request.
        virtual void OnGlyphsMoved() = 0;

    protected:
        ~User() = default;

    private:
        friend class Font;
        std::size_t _userPosition = 0;  // in the list of the font that it uses
    };

    explicit Font(std::shared_ptr<FontFace> face);

    // The built-in resource "Fonts/Default", or else the system's Chinese font. Throws when there is neither.
    static const std::shared_ptr<Font>& Default();
    static void RegisterImporters();

    // In ems.
    float ascent() const { return _face->ascent(); }
    float lineHeight() const { return _face->lineHeight(); }
    float Advance(char32_t code) { return FaceFor(code).Advance(code); }
    bool HasCharacter(char32_t code) { return FaceFor(code).Has(code); }

    Glyph RequestGlyph(const GlyphShape& shape);
    Rect UvOf(const Glyph& glyph) const;
    // Always the same texture, whatever becomes of the atlas.
    std::shared_ptr<Texture> texture() const;

    void AddUser(User& user);
    void RemoveUser(User& user);

    static void Describe(Type<Font>& type);

private:
    class AtlasTexture;

    FontFace& FaceFor(char32_t code);

    std::shared_ptr<FontFace> _face;
    std::shared_ptr<AtlasTexture> _texture;
    std::vector<User*> _users;
};

}  // namespace kavrix
