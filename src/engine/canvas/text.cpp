/*
 * Lays out a string with a font and turns the visible characters into textured quads. The layout
 * is built on demand and kept for one area; setters drop it through Invalidate, together with the
 * cached preferred sizes. Measuring uses the same layout object as scratch space, so it drops the
 * kept area as well. While its mesh uses a font, the label is registered with that font as a user.
 */
#include "engine/canvas/text.h"

#include "engine/base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/canvas/font/line_breaks.h"
#include "engine/reflect/type.h"

namespace kavrix {

namespace {

// Larger glyphs are stretched, so that a few headlines cannot fill the atlas.
constexpr int kLargestGlyph = 200;

// At 2 pixels per unit, 10.3 becomes 20.6 pixels, rounds to 21 and comes back as 10.5.
float Snap(float position, float pixelsPerUnit) { return Mathf::Round(position * pixelsPerUnit) / pixelsPerUnit; }

bool HasRoomForQuad(const VertexHelper& mesh) { return mesh.currentVertCount() + 4 < VertexHelper::kVertexLimit; }

}  // namespace

void Text::SetText(std::string text) {
    // Setting the same text again costs no new layout or mesh.
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (!Change(_font, font)) return;
    Invalidate();
    // The texture comes from the font, so new vertices alone would not be enough.
    SetMaterialDirty();
}

const std::shared_ptr<Font>& Text::shownFont() const { return _font ? _font : Font::Default(); }

void Text::Invalidate() {
    _layoutArea.reset();
    _preferredWidth.reset();
    _preferredHeightAtWidth.reset();
    SetVerticesDirty();
    SetLayoutDirty();
}

const TextLayout& Text::layout() const {
    const Rect area = GetPixelAdjustedRect();
    // An area that was reset equals no rectangle, so the next call builds anew.
    if (_layoutArea != area) {
        _layout.Build(_text, *shownFont(), _settings, area);
        _layoutArea = area;
    }
    return _layout;
}

std::shared_ptr<Texture> Text::mainTexture() const { return shownFont()->texture(); }

Vector2 Text::Measure(HorizontalWrapMode wrap) const {
    TextSettings settings = _settings;
    // Best fit would adapt the font size to the present rectangle, whereas the preferred size is
    // asked for at the set font size.
    settings.bestFit = false;
    settings.horizontalOverflow = wrap;
    // The build below overwrites the layout that layout() hands out by reference, so neither that
    // reference nor spans from it should be used across a measurement.
    _layoutArea.reset();
    _layout.Build(_text, *shownFont(), settings, GetPixelAdjustedRect());
    // Rounded up, so that a rectangle of the preferred size is not a fraction too small: 41.2
    // becomes 42.
    return {std::ceil(_layout.extent().x), std::ceil(_layout.extent().y)};
}

float Text::preferredWidth() const {
    if (!_preferredWidth) _preferredWidth = Measure(HorizontalWrapMode::Overflow).x;
    return *_preferredWidth;
}

float Text::preferredHeight() const {
    const float width = GetPixelAdjustedRect().width;
    // The height depends on where lines wrap, so it is kept together with the width it was
    // measured at.
    if (!_preferredHeightAtWidth || _preferredHeightAtWidth->x != width) {
        _preferredHeightAtWidth = {width, Measure(_settings.horizontalOverflow).y};
    }
    return _preferredHeightAtWidth->y;
}

float Text::PixelsPerUnit() const {
    const Canvas* host = canvas();
    return host ? host->scaleFactor() : 1;
}

int Text::shownCharacterCount() const {
    const int fitting = layout().visibleCharacterCount();
    // A negative limit means no limit. With 12 characters fitting, a limit of 5 shows 5 and a
    // limit of -1 shows 12.
    return _maxVisibleCharacters < 0 ? fitting : std::min(fitting, _maxVisibleCharacters);
}

Color Text::ColorOf(const CharacterStyle& style) const {
    if (!style.color) return color();
    const Color tagged = ToColor(*style.color);
    // A tag replaces the colour, but its alpha is multiplied by the label's, so tagged text fades
    // along with the rest: 0.5 and 0.5 give 0.25.
    return tagged.WithAlpha(tagged.a * color().a);
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
    // Must come before the glyphs, which are requested from the font in the mesh.
    UseFont(shownFont());
    canvasRenderer().SetSnapsToPixels(true);
    const float pixelsPerUnit = PixelsPerUnit();
    const auto shown = layout().characters().first(shownCharacterCount());
    mesh.ReserveQuads(static_cast<int>(shown.size()));
    for (const TextLayout::Character& character : shown) {
        // A text too long for one mesh is cut off at the last quad that fits.
        if (!HasRoomForQuad(mesh)) break;
        // Blank characters get no quad, yet they count toward the number shown.
        if (!IsBlank(character.code) && !IsInvisible(character.code)) AddGlyph(mesh, character, pixelsPerUnit);
    }
}

// Every pixel of the glyph lands on one pixel of the screen.
void Text::AddGlyph(VertexHelper& mesh, const TextLayout::Character& character, float pixelsPerUnit) {
    const CharacterStyle& style = character.style;
    const auto size = static_cast<float>(style.size);
    const int wanted = RoundToInt(size * pixelsPerUnit);
    // Size 150 at scale 2 wants 300 pixels and gets 200, each of which then covers 150 / 200 =
    // 0.75 units.
    const int pixelSize = std::clamp(wanted, 1, kLargestGlyph);
    const Glyph glyph = _fontInMesh->RequestGlyph({character.code, pixelSize, style.bold, style.italic});
    if (glyph.width == 0) return;

    // When the wanted size is granted, a glyph pixel is exactly one screen pixel, even after
    // rounding: size 13 at scale 1.25 is 16 pixels of 0.8 units, not of 13 / 16.
    const float unitsPerPixel = pixelSize == wanted ? 1 / pixelsPerUnit : size / static_cast<float>(pixelSize);
    const auto units = [&](int pixels) { return static_cast<float>(pixels) * unitsPerPixel; };
    // The origin is snapped before the glyph's whole-pixel offsets are added, so unstretched
    // glyphs keep their corners on the pixel grid. Reading the layout directly relies on
    // OnPopulateMesh having just brought it up to date.
    const Rect area{Snap(character.x, pixelsPerUnit) + units(glyph.left),
                    Snap(_layout.lines()[character.line].baseline(), pixelsPerUnit) + units(glyph.bottom),
                    units(glyph.width), units(glyph.height)};
    mesh.AddQuad(area, ToColor32(ColorOf(style)), _fontInMesh->UvOf(glyph));
}

void Text::AddRule(VertexHelper& mesh, const Rect& area, Color color) {
    // Needs a font in the mesh, so UseFont must have run first.
    const Glyph solid = _fontInMesh->RequestGlyph({kSolidGlyph, 1});
    if (solid.width == 0 || !HasRoomForQuad(mesh)) return;
    const float pixelsPerUnit = PixelsPerUnit();
    // At scale 1 a rule 0.4 high would round to nothing; the lower bound keeps it one pixel thick.
    const float thickness = std::max(Snap(area.height, pixelsPerUnit), 1 / pixelsPerUnit);
    // All four corners take the centre of the solid glyph, so no neighbouring glyph bleeds in from
    // the atlas.
    const Vector2 uv = _fontInMesh->UvOf(solid).center();
    mesh.AddQuad({area.x, Snap(area.yMax(), pixelsPerUnit) - thickness, area.width, thickness}, ToColor32(color),
                 {uv.x, uv.y, 0, 0});
}

void Text::UseFont(std::shared_ptr<Font> font) {
    if (font == _fontInMesh) return;
    // The old font is left before the pointer is replaced, which keeps each AddUser matched by one
    // RemoveUser. Null just leaves the old font.
    if (_fontInMesh) _fontInMesh->RemoveUser(*this);
    _fontInMesh = std::move(font);
    if (_fontInMesh) _fontInMesh->AddUser(*this);
}

void Text::OnDisable() {
    // A disabled label gives up its place among the font's users; the next OnPopulateMesh
    // registers it again.
    UseFont(nullptr);
    MaskableGraphic::OnDisable();
}

namespace {
struct LabelAdditions {
    std::uint64_t count = 0;
};
}  // namespace

void Text::OnAttached() {
    MaskableGraphic::OnAttached();
    // Counts labels as they are attached and is not lowered when one goes, so it tells of
    // additions, not of labels present.
    ++PerRun<LabelAdditions>().count;
}

std::uint64_t Text::additions() { return PerRun<LabelAdditions>().count; }

void Text::Describe(Type<Text>& type) {
    constexpr Use kBoth = Script | Stored;
    type.Extends<MaskableGraphic>()
        .Field("text", &Text::_text, Stored)
        .Property("text", &Text::text, [](Text& label, const Value& text) { label.SetText(text.ToString()); })
        .Property("font", &Text::font, &Text::SetFont, kBoth)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize, kBoth)
        .Property("fontStyle", &Text::fontStyle, &Text::SetFontStyle, kBoth)
        .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing, kBoth)
        .Property("alignment", &Text::alignment, &Text::SetAlignment, kBoth)
        .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow, kBoth)
        .Property("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow, kBoth)
        .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText, kBoth)
        .Property("resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit, kBoth)
        .Property("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize, kBoth)
        .Property("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize, kBoth)
        .Property("maxVisibleCharacters", &Text::maxVisibleCharacters, &Text::SetMaxVisibleCharacters)
        .Property("preferredWidth", &Text::preferredWidth)
        .Property("preferredHeight", &Text::preferredHeight);
}

}  // namespace kavrix
