// Sets a text into lines inside a rectangle: wrapping, alignment, truncation and best fit. It works in the label's
// own units and knows nothing of pixels. A label owns one; its buffers are reused from one text to the next.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/canvas/font/markup.h"
#include "engine/canvas/text_anchor.h"
#include "engine/scene/scene_pool.h"

namespace kavrix {

class Font;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Markup markup = Markup::Styles;
    // Best fit takes the largest size of this range at which the whole text fits, in place of `fontSize`.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
};

class TextLayout {
public:
    // One code point; tags are not among them. Its style has the label's size, weight and slant filled in.
    struct Character : StyledCharacter {
        float x = 0;
        float advance = 0;
        int line = 0;
    };

    // Characters [first, end), with the blanks and the line feed that end it; `width` leaves those out.
    struct Line {
        int first = 0;
        int end = 0;
        float left = 0;
        float width = 0;
        float top = 0;
        float ascent = 0;
        float height = 0;

        float baseline() const { return top - ascent; }
        float bottom() const { return top - height; }
    };

    void Build(std::string_view text, Font& font, const TextSettings& settings, const Rect& area);

    std::span<const Character> characters() const { return _characters; }
    // All of them, truncated ones included. An empty text has one, and so has the place after a final line feed.
    std::span<const Line> lines() const { return _lines; }
    std::span<const std::string> links() const { return _links; }
    // The first line is never truncated: a label that is a little too low still shows something.
    int visibleLineCount() const { return _visibleLines; }
    int visibleCharacterCount() const { return _visibleLines == 0 ? 0 : _lines[_visibleLines - 1].end; }
    int fontSize() const { return _fontSize; }
    // The size of the whole text as it was wrapped.
    Vector2 extent() const { return _extent; }

    // A caret stands before the character of its index, or after the last one. Its rectangle has no width.
    int LineOfCaret(int index) const;
    Rect CaretRect(int index) const;
    int CaretAt(Vector2 point) const;

private:
    void SetAtSize(std::span<const StyledCharacter> styled, Font& font, const TextSettings& settings, int size,
                   float width);
    int LargestFittingSize(std::span<const StyledCharacter> styled, Font& font, const TextSettings& settings,
                           const Rect& area);
    void Measure(std::span<const StyledCharacter> styled, Font& font, FontStyle style);
    int EndOfLine(int first, float width) const;
    void AddLine(Font& font, int first, int end, float lineSpacing);
    void Truncate(float height);
    void Align(TextAnchor alignment, const Rect& area);

    // Of the parsed text, only the names of its links: the rest is needed only while the text is laid out.
    std::vector<std::string> _links;
    // Kept as long as the label, like its mesh (see VertexHelper).
    std::vector<Character, scene_pool::InOrderAllocator<Character>> _characters;
    std::vector<Line, scene_pool::InOrderAllocator<Line>> _lines;
    int _visibleLines = 0;
    int _fontSize = 0;
    Vector2 _extent;
};

}  // namespace kavrix
