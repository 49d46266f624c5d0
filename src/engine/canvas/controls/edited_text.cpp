#include "engine/canvas/controls/edited_text.h"

#include <numeric>
#include <optional>

#include "engine/base/text.h"

namespace kavrix {
namespace {

using TextView = std::u32string_view;

int Units(char32_t c) { return c > 0xFFFF ? 2 : 1; }
int Units(TextView text) {
    return std::transform_reduce(text.begin(), text.end(), 0, std::plus{}, [](char32_t c) { return Units(c); });
}

bool Has(TextView text, char32_t c) { return text.find(c) != text.npos; }

bool FitsNumber(char32_t c, TextView before, TextView after, bool allowPoint) {
    if (before.empty() && after.starts_with('-')) return false;
    if (c == '-') return before.empty();
    if (c == '.') return allowPoint && !Has(before, c) && !Has(after, c);
    return IsAsciiDigit(c);
}

bool FitsEmailAddress(char32_t c, TextView before, TextView after) {
    if (c == '@') return !Has(before, c) && !Has(after, c);
    if (c == '.') return !before.ends_with(c) && !after.starts_with(c);
    return IsAsciiLetter(c) || IsAsciiDigit(c) || Has(U"!#$%&'*+-/=?^_`{|}~", c);
}

// Words of letters with a capital each; scripts without case pass as they are.
std::optional<char32_t> FitName(char32_t c, TextView before, TextView after) {
    constexpr char32_t kLowerCaseBit = 0x20;
    const bool startsWord = before.empty() || before.ends_with(' ');
    if (IsAsciiLetter(c)) return startsWord ? c & ~kLowerCaseBit : c | kLowerCaseBit;
    const bool isJoint = (c == ' ' || c == '\'') && !startsWord && !before.ends_with('\'') && !after.starts_with(c);
    return c > 0x7F || isJoint ? std::optional(c) : std::nullopt;
}

// The character to put between `before` and `after`, if `c` may go there.
std::optional<char32_t> Accept(char32_t c, TextView before, TextView after, const TypingRules& rules) {
    const auto when = [c](bool fits) { return fits ? std::optional(c) : std::nullopt; };
    if (c == 0x7F || (c < ' ' && !(rules.multiLine && (c == '\n' || c == '\t')))) return std::nullopt;
    switch (rules.validation) {
        case CharacterValidation::Integer: return when(FitsNumber(c, before, after, false));
        case CharacterValidation::Decimal: return when(FitsNumber(c, before, after, true));
        case CharacterValidation::Alphanumeric: return when(IsAsciiLetter(c) || IsAsciiDigit(c));
        case CharacterValidation::Name: return FitName(c, before, after);
        case CharacterValidation::EmailAddress: return when(FitsEmailAddress(c, before, after));
        default: return c;
    }
}

void AppendAccepted(std::u32string& before, TextView typed, TextView after, const TypingRules& rules) {
    int units = Units(before) + Units(after);
    for (const char32_t c : typed) {
        const auto accepted = Accept(c, before, after, rules);
        if (!accepted) continue;
        units += Units(*accepted);
        if (rules.characterLimit > 0 && units > rules.characterLimit) return;
        before += *accepted;
    }
}

}  // namespace

void EditedText::Select(int anchor, int caret) {
    _anchor = std::clamp(anchor, 0, length());
    _caret = std::clamp(caret, 0, length());
}

int EditedText::WordStep(int direction) const {
    int position = _caret;
    const auto skip = [&](bool blanks) {
        const int edge = direction < 0 ? 0 : length();
        while (position != edge && IsWhiteSpace(_text[direction < 0 ? position - 1 : position]) == blanks) {
            position += direction;
        }
    };
    skip(direction < 0);
    skip(direction > 0);
    return position;
}

int EditedText::LineEdge(int direction) const {
    if (direction > 0) return static_cast<int>(std::min(_text.find('\n', _caret), _text.size()));
    return static_cast<int>(TextView(_text).substr(0, _caret).rfind('\n') + 1);
}

void EditedText::Assign(std::u32string_view text, const TypingRules& rules) {
    std::u32string accepted;
    AppendAccepted(accepted, text, {}, rules);
    _text = std::move(accepted);
    Select(_anchor, _caret);
}

void EditedText::Insert(std::u32string_view typed, const TypingRules& rules) {
    std::u32string before = _text.substr(0, selectionStart());
    const std::u32string after = _text.substr(selectionEnd());
    AppendAccepted(before, typed, after, rules);

    const int caret = static_cast<int>(before.size());
    if (caret == selectionStart()) return;
    _text = before + after;
    Select(caret, caret);
}

void EditedText::EraseTowards(int position) {
    if (!hasSelection()) MoveCaret(position, true);
    const int start = selectionStart();
    _text.erase(start, selectionEnd() - start);
    Select(start, start);
}

}  // namespace kavrix
