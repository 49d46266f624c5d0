// The text of an input field with its caret and selection, and the rules for what may be typed into it. It knows
// nothing of keys or pixels. Positions count code points.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace kavrix {

enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };

struct TypingRules {
    CharacterValidation validation = CharacterValidation::None;
    int characterLimit = 0;  // in UTF-16 units; 0 is no limit
    bool multiLine = false;
};

class EditedText {
public:
    const std::u32string& text() const { return _text; }
    int length() const { return static_cast<int>(_text.size()); }

    // The selection lies between the anchor and the caret.
    int caret() const { return _caret; }
    int anchor() const { return _anchor; }
    int selectionStart() const { return std::min(_caret, _anchor); }
    int selectionEnd() const { return std::max(_caret, _anchor); }
    bool hasSelection() const { return _caret != _anchor; }
    std::u32string selectedText() const { return _text.substr(selectionStart(), selectionEnd() - selectionStart()); }

    void Select(int anchor, int caret);
    void MoveCaret(int position, bool extendSelection) { Select(extendSelection ? _anchor : position, position); }

    // Where the caret lands by one character, by one word, and at the edge of its line; `direction` is -1 or 1.
    int CharacterStep(int direction) const { return std::clamp(_caret + direction, 0, length()); }
    int WordStep(int direction) const;
    int LineEdge(int direction) const;

    // Replaces the whole text with what the rules accept of `text`. The selection stays as far as it can.
    void Assign(std::u32string_view text, const TypingRules& rules);
    // Puts what the rules accept of `typed` in the place of the selection. If they accept nothing, nothing changes.
    void Insert(std::u32string_view typed, const TypingRules& rules);
    // Erases the selection, or without one the text between the caret and `position`.
    void EraseTowards(int position);

private:
    std::u32string _text;
    int _caret = 0;
    int _anchor = 0;
};

}  // namespace kavrix
