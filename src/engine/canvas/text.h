// A label. Its glyphs are drawn for the scale of its canvas, while its measures are the same at every scale.
#pragma once

#include <optional>
#include <string>

#include "engine/canvas/font/font.h"
#include "engine/canvas/font/text_layout.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_element.h"

namespace kavrix {

class Text : public MaskableGraphic, public ILayoutElement, private Font::User {
public:
    static constexpr int kAllCharacters = -1;

    Text() = default;
    ~Text() override { UseFont(nullptr); }

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    // A label without a font is shown in the default one.
    const std::shared_ptr<Font>& font() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);
    const std::shared_ptr<Font>& shownFont() const;

    int fontSize() const { return _settings.fontSize; }
    void SetFontSize(int size) { SetSetting(_settings.fontSize, size); }
    FontStyle fontStyle() const { return _settings.fontStyle; }
    void SetFontStyle(FontStyle style) { SetSetting(_settings.fontStyle, style); }
    float lineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float spacing) { SetSetting(_settings.lineSpacing, spacing); }
    TextAnchor alignment() const { return _settings.alignment; }
    void SetAlignment(TextAnchor alignment) { SetSetting(_settings.alignment, alignment); }
    HorizontalWrapMode horizontalOverflow() const { return _settings.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { SetSetting(_settings.horizontalOverflow, mode); }
    VerticalWrapMode verticalOverflow() const { return _settings.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { SetSetting(_settings.verticalOverflow, mode); }
    bool supportRichText() const { return _settings.markup != Markup::None; }
    void SetSupportRichText(bool rich) { SetSetting(_settings.markup, rich ? _richMarkup : Markup::None); }
    bool resizeTextForBestFit() const { return _settings.bestFit; }
    void SetResizeTextForBestFit(bool fit) { SetSetting(_settings.bestFit, fit); }
    int resizeTextMinSize() const { return _settings.minSize; }
    void SetResizeTextMinSize(int size) { SetSetting(_settings.minSize, size); }
    int resizeTextMaxSize() const { return _settings.maxSize; }
    void SetResizeTextMaxSize(int size) { SetSetting(_settings.maxSize, size); }
    // With `shownFont`, what it takes to lay out another text the way this label would.
    const TextSettings& settings() const { return _settings; }

    // Draws only the first characters, where they stand in the whole text.
    int maxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { SetVertexProperty(_maxVisibleCharacters, count); }

    // Where the characters and lines are, in local space. Always up to date; good until the next change.
    const TextLayout& layout() const;

    std::shared_ptr<Texture> mainTexture() const override;
    // Without wrapping; and when wrapped at the present width.
    float preferredWidth() const override;
    float preferredHeight() const override;

    // Grows whenever a label is added to an object or loaded, so that whoever gathered the labels of a tree can tell
    // that it may have a new one. One that comes with an object that joins the tree is counted by the world's links.
    static std::uint64_t additions();

    static void Describe(Type<Text>& type);

protected:
    void OnAttached() override;
    explicit Text(Markup richMarkup) : _richMarkup(richMarkup) { _settings.markup = richMarkup; }

    void OnPopulateMesh(VertexHelper& mesh) override;
    void OnDisable() override;
    // The colour of characters without a colour tag, or with one.
    virtual Color ColorOf(const CharacterStyle& style) const;
    // How many characters are drawn.
    int shownCharacterCount() const;
    // Adds a bar of the text's own texture, at least a pixel thick.
    void AddRule(VertexHelper& mesh, const Rect& area, Color color);

private:
    template <class T>
    void SetSetting(T& field, const T& value) {
        if (Change(field, value)) Invalidate();
    }
    void Invalidate();
    Vector2 Measure(HorizontalWrapMode wrap) const;
    float PixelsPerUnit() const;
    void AddGlyph(VertexHelper& mesh, const TextLayout::Character& character, float pixelsPerUnit);
    void UseFont(std::shared_ptr<Font> font);
    void OnGlyphsMoved() override { SetVerticesDirty(); }

    std::string _text;
    std::shared_ptr<Font> _font;
    TextSettings _settings;
    Markup _richMarkup = Markup::Styles;
    int _maxVisibleCharacters = kAllCharacters;
    std::shared_ptr<Font> _fontInMesh;

    mutable TextLayout _layout;
    mutable std::optional<Rect> _layoutArea;
    mutable std::optional<float> _preferredWidth;
    mutable std::optional<Vector2> _preferredHeightAtWidth;
};

}  // namespace kavrix
