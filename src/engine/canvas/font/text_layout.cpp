/*
 * Turns text into placed lines of characters. Build parses the markup, settles the size, measures
 * and wraps, hides lines that do not fit, and only then moves everything into the rectangle. Until
 * Align has run, the first line's top is 0 and y falls from there; afterwards lines and characters
 * are in the area's coordinates, which the caret methods rely on. The search for the best fit
 * writes to the same buffers as the final pass.
 */
#include "engine/canvas/font/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/font/font.h"
#include "engine/canvas/font/line_breaks.h"

namespace kavrix {

namespace {

// A label that was given exactly its preferred size must not wrap or lose a line to rounding.
constexpr float kTolerance = 0.02f;
constexpr float kSpacesPerTab = 4;

// In ems, to be multiplied by the size. A line feed counts as invisible and so has no advance.
float AdvanceOf(Font& font, char32_t code, bool bold) {
    if (IsInvisible(code)) return 0;
    if (code == '\t') return kSpacesPerTab * font.Advance(' ');
    return font.Advance(code) + (bold ? FontFace::kBoldWeight : 0);
}

float WrapWidth(const TextSettings& settings, const Rect& area) {
    return settings.horizontalOverflow == HorizontalWrapMode::Wrap ? area.width : std::numeric_limits<float>::max();
}

}  // namespace

void TextLayout::Build(std::string_view text, Font& font, const TextSettings& settings, const Rect& area) {
    StyledText styled;
    styled.Parse(text, settings.markup);
    const int size = settings.bestFit ? LargestFittingSize(styled.characters, font, settings, area) : settings.fontSize;
    // Needed after best fit too, because the last size tried there need not be the one chosen.
    SetAtSize(styled.characters, font, settings, size, WrapWidth(settings, area));
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) Truncate(area.height);
    Align(settings.alignment, area);
    _links = std::move(styled.links);
}

int TextLayout::LargestFittingSize(std::span<const StyledCharacter> styled, Font& font, const TextSettings& settings,
                                   const Rect& area) {
    int low = std::clamp(settings.minSize, 1, kLargestFontSize);
    int high = std::clamp(settings.maxSize, low, kLargestFontSize);
    while (low < high) {
        // Rounded up, or the search would stand still with 10 and 11 left: 10 would be tried again
        // and again. If no size fits, the smallest is the answer, untried.
        const int size = (low + high + 1) / 2;
        SetAtSize(styled, font, settings, size, WrapWidth(settings, area));
        // The width is checked even when lines do not wrap, so best fit also shrinks a long single
        // line.
        if (_extent.x <= area.width + kTolerance && _extent.y <= area.height + kTolerance) {
            low = size;
        } else {
            high = size - 1;
        }
    }
    return low;
}

// Lays the lines out from the origin, downward and to the right.
void TextLayout::SetAtSize(std::span<const StyledCharacter> styled, Font& font, const TextSettings& settings, int size,
                           float width) {
    _fontSize = std::clamp(size, 1, kLargestFontSize);
    Measure(styled, font, settings.fontStyle);
    _lines.clear();
    _extent = {};
    const int count = static_cast<int>(_characters.size());
    // Ends because EndOfLine always answers more than `first`.
    for (int first = 0; first < count; first = _lines.back().end) {
        AddLine(font, first, EndOfLine(first, width), settings.lineSpacing);
    }
    // Gives an empty text, and the place after a final line feed, a line of their own. Truncate
    // and Align count on there being at least one.
    if (count == 0 || _characters.back().code == '\n') AddLine(font, count, count, settings.lineSpacing);
    _visibleLines = static_cast<int>(_lines.size());
}

void TextLayout::Measure(std::span<const StyledCharacter> styled, Font& font, FontStyle labelStyle) {
    _characters.clear();
    _characters.reserve(styled.size());
    for (const StyledCharacter& each : styled) {
        Character character{each};
        CharacterStyle& style = character.style;
        // A size from a tag wins over the label's, and best fit therefore does not scale it.
        if (style.size == 0) style.size = _fontSize;
        style.bold |= labelStyle == FontStyle::Bold || labelStyle == FontStyle::BoldAndItalic;
        style.italic |= labelStyle == FontStyle::Italic || labelStyle == FontStyle::BoldAndItalic;
        character.advance = AdvanceOf(font, character.code, style.bold) * static_cast<float>(style.size);
        _characters.push_back(character);
    }
}

// A line takes at least one character, and a word that is wider than the line is cut.
int TextLayout::EndOfLine(int first, float width) const {
    const int count = static_cast<int>(_characters.size());
    float used = 0;
    for (int i = first; i < count; ++i) {
        const Character& character = _characters[i];
        if (character.code == '\n') return i + 1;
        used += character.advance;
        // Blanks may run past the edge, and characters without an advance stay with the one before
        // them.
        if (used <= width + kTolerance || i == first || IsBlank(character.code) || character.advance == 0) continue;
        // Goes back to the nearest allowed place. With advances of 1 and a width of 4, "ab cd"
        // overflows at the d (4) and breaks at 3, before the c.
        for (int end = i; end > first; --end) {
            if (CanBreakBetween(_characters[end - 1].code, _characters[end].code)) return end;
        }
        return i;
    }
    return count;
}

void TextLayout::AddLine(Font& font, int first, int end, float lineSpacing) {
    Line line{.first = first, .end = end};
    int size = first == end ? _fontSize : 0;
    float pen = 0;
    for (int i = first; i < end; ++i) {
        Character& character = _characters[i];
        character.x = pen;
        character.line = static_cast<int>(_lines.size());
        pen += character.advance;
        if (!IsBlank(character.code) && !IsInvisible(character.code)) line.width = pen;
        // A line feed sets the height only of a line that holds nothing else; otherwise its size
        // is ignored.
        if (character.code != '\n' || i == first) size = std::max(size, character.style.size);
    }
    // Blanks count at the very end of the text, where an input field's caret follows them.
    if (first < end && end == static_cast<int>(_characters.size()) && _characters.back().code != '\n') line.width = pen;
    line.ascent = font.ascent() * static_cast<float>(size);
    line.height = font.lineHeight() * static_cast<float>(size);
    if (!_lines.empty()) line.top = _lines.back().top - _lines.back().height * lineSpacing;
    _extent = {std::max(_extent.x, line.width), std::max(_extent.y, -line.bottom())};
    _lines.push_back(line);
}

void TextLayout::Truncate(float height) {
    while (_visibleLines > 1 && -_lines[_visibleLines - 1].bottom() > height + kTolerance) --_visibleLines;
}

void TextLayout::Align(TextAnchor alignment, const Rect& area) {
    const Vector2 shares = AlignmentShares(alignment);
    // The last visible bottom is still minus the text's height here. In an area from 0 to 100, a
    // text 40 high with a share of 0.5 starts at 100 - (100 - 40) * 0.5 = 70. Hidden lines do not
    // count, but are moved along.
    const float top = area.y + area.height - (area.height + _lines[_visibleLines - 1].bottom()) * shares.y;
    for (Line& line : _lines) {
        line.top += top;
        line.left = area.x + (area.width - line.width) * shares.x;
        // Adds to positions that started at 0, so this may run only once after each SetAtSize.
        for (int i = line.first; i < line.end; ++i) _characters[i].x += line.left;
    }
}

int TextLayout::LineOfCaret(int index) const {
    // Past the end is the last line, which after a final line feed is the empty one.
    if (index >= static_cast<int>(_characters.size())) return std::max(static_cast<int>(_lines.size()) - 1, 0);
    return index <= 0 ? 0 : _characters[index].line;
}

Rect TextLayout::CaretRect(int index) const {
    if (_lines.empty()) return {};
    const Line& line = _lines[LineOfCaret(index)];
    // The caret stands at the right edge of the character before it, unless that one is on the
    // line above; then it takes the line's left edge.
    const int before = std::clamp(index, line.first, line.end) - 1;
    const float x = before < line.first ? line.left : _characters[before].x + _characters[before].advance;
    return {x, line.bottom(), 0, line.height};
}

int TextLayout::CaretAt(Vector2 point) const {
    if (_lines.empty()) return 0;
    // The search leaves out the last line and so falls back to it for points below the text.
    // Points above the text get the first line.
    const auto line = std::find_if(_lines.begin(), _lines.end() - 1, [&](auto& l) { return point.y >= l.bottom(); });
    // The place after a line's last character belongs to the next line, if there is one.
    const int last = line == _lines.end() - 1 ? line->end : line->end - 1;
    // The middle of a character divides its two sides: with x 20 and an advance of 10, a point at
    // 24 puts the caret before it and one at 26 after it.
    int index = line->first;
    while (index < last && point.x > _characters[index].x + _characters[index].advance / 2) ++index;
    return index;
}

}  // namespace kavrix
