/*
 * Supplies glyphs from a typeface, packed into a texture that text can be drawn with. RequestGlyph
 * picks the face that has the character, lets the atlas place the glyph, and tells the registered
 * users when glyphs placed earlier have moved. The atlas texture compares the atlas before and
 * after each request, and marks or drops its device copy accordingly; the upload itself waits
 * until OnDevice is called. One default font is kept per run and lends its characters to the
 * others.
 */
#include "engine/canvas/font/font.h"

#include <algorithm>

#include "engine/assets/asset_importers.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/frame_time.h"
#include "engine/reflect/type.h"
#include "engine/render/texture.h"

namespace kavrix {

namespace {

constexpr const char* kDefaultResource = "Fonts/Default";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct DefaultFont {
    DefaultFont() {
        // The member's initializer has already tried the resource, so the system font is read only
        // when that gave nothing. If both fail, the font stays null.
        if (font) return;
        if (auto file = ReadFileBytes(kSystemFont)) {
            font = std::make_shared<Font>(std::make_shared<FontFace>(std::move(*file)));
            font->SetName("Default");
        }
    }

    std::shared_ptr<Font> font = Resources::Load<Font>(kDefaultResource);
};

}  // namespace

// Goes to the device at most once a frame, however many glyphs were added.
class Font::AtlasTexture final : public Texture {
public:
    // The base is built before _atlas, so the real size can only be set in the body.
    AtlasTexture() : Texture(1, 1) {
        SetName("Font Texture");
        SetWrapMode(TextureWrapMode::Clamp);
        SetSize(_atlas.side(), _atlas.side());
    }

    const GlyphAtlas& atlas() const { return _atlas; }

    Glyph Request(FontFace& face, const GlyphShape& shape) {
        const int revision = _atlas.revision();
        const Glyph glyph = _atlas.Request(face, shape, Time::frameCount());
        // An unchanged revision means that the pixels are as before and nothing has to be
        // uploaded.
        if (_atlas.revision() != revision) _gpu.MarkStale();
        // A device texture keeps the size it was created with, so a new atlas side calls for a new
        // one.
        if (_atlas.side() != width()) {
            SetSize(_atlas.side(), _atlas.side());
            _gpu.Reset();
        }
        return glyph;
    }

    std::size_t byteSize() const override { return _atlas.pixels().size(); }

    GpuTexture& OnDevice(RenderDevice& device) const override {
        return _gpu.Get(
            device, [&] { return device.CreateTexture({.width = width(), .height = height(), .alphaOnly = true}); },
            [&](GpuTexture& texture) { device.Upload(texture, _atlas.pixels()); });
    }

private:
    GlyphAtlas _atlas;
};

Font::Font(std::shared_ptr<FontFace> face) : _face(std::move(face)), _texture(std::make_shared<AtlasTexture>()) {}

const std::shared_ptr<Font>& Font::Default() {
    const std::shared_ptr<Font>& font = PerRun<DefaultFont>().font;
    if (!font)
        throw std::runtime_error("No default font: add the resource Fonts/Default or install fonts-wqy-microhei");
    return font;
}

void Font::RegisterImporters() {
    for (const char* extension : {".ttf", ".otf", ".ttc"}) {
        AssetImporters::Add(extension, [](AssetFile& file) -> AssetImporters::Finish {
            // Parsing happens here, which may be on a loading thread; the Font and its texture are
            // made only in the returned step.
            auto face = std::make_shared<FontFace>(std::move(file.bytes));
            return [face](const AssetFile&, AssetResolver&) { return AssetList{std::make_shared<Font>(face)}; };
        });
    }
}

FontFace& Font::FaceFor(char32_t code) {
    if (code == kSolidGlyph || _face->Has(code)) return *_face;
    // Read directly and not through Default(), which throws when there is no default font. A
    // character that neither face has stays with this font's own face.
    const std::shared_ptr<Font>& fallback = PerRun<DefaultFont>().font;
    return fallback && fallback->_face->Has(code) ? *fallback->_face : *_face;
}

void Font::AddUser(User& user) {
    user._userPosition = _users.size();
    _users.push_back(&user);
}

// The last user takes the place of the one that leaves. One that uses another font as well is looked for.
void Font::RemoveUser(User& user) {
    size_t position = user._userPosition;
    // A user has a single position for all its fonts, so the number may belong to another font's
    // list. As an example of the removal, taking A from [A, B, C] leaves [C, B], with C's position
    // set to 0.
    if (position >= _users.size() || _users[position] != &user) {
        position = std::ranges::find(_users, &user) - _users.begin();
        if (position == _users.size()) return;
    }
    (_users[position] = _users.back())->_userPosition = position;
    _users.pop_back();
}

Glyph Font::RequestGlyph(const GlyphShape& shape) {
    // Noted before the request, because a new generation is the only sign that coordinates handed
    // out earlier no longer hold.
    const int generation = _texture->atlas().generation();
    const Glyph glyph = _texture->Request(FaceFor(shape.code), shape);
    if (_texture->atlas().generation() != generation) {
        // Goes by index because a handler may add users, and a vector that grows would invalidate
        // iterators.
        for (size_t i = 0; i < _users.size(); ++i) _users[i]->OnGlyphsMoved();
    }
    return glyph;
}

// The atlas is square, so one side serves both axes: with a side of 512, pixel 128 becomes 0.25.
// The result is good only as long as the side stays the same.
Rect Font::UvOf(const Glyph& glyph) const {
    const auto share = [side = static_cast<float>(_texture->width())](int pixels) {
        return static_cast<float>(pixels) / side;
    };
    return {share(glyph.x), share(glyph.y), share(glyph.width), share(glyph.height)};
}

std::shared_ptr<Texture> Font::texture() const { return _texture; }

void Font::Describe(Type<Font>& type) {
    // The answer takes in characters borrowed from the default font, since HasCharacter goes
    // through FaceFor.
    type.Extends<Asset>().StaticProperty("default", &Font::Default).Method("HasCharacter", [](Font& font, int code) {
        return font.HasCharacter(static_cast<char32_t>(code));
    });
}

}  // namespace kavrix
