/*
 * Reads a label's text once from front to back, giving each code point the style in force where it
 * stands. Parse offers every position to TagStack, which either takes a whole tag and changes its
 * style or answers 0, and then the character is kept as text. Link names go straight into the
 * StyledText's list, and styles refer to them by index.
 */
#include "engine/canvas/font/markup.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace kavrix {

namespace {

// Bounds the search for a tag's end, so that a text full of '<' is still read in linear time.
constexpr size_t kLongestTag = 1024;
constexpr size_t kDeepestNesting = 64;

// What follows the first '=' of a tag, without its quotes.
std::string_view ValueOf(std::string_view tag) {
    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return {};
    const std::string_view value = tag.substr(equals + 1);
    if (!value.starts_with('"') && !value.starts_with('\'')) return value;
    // For "abc" in quotes the closing quote is at 4, so 3 characters are taken from 1 on. Without
    // a closing quote the rest of the tag is the value.
    return value.substr(1, value.find(value.front(), 1) - 1);
}

// The tags that are open, and the style they add up to.
class TagStack {
public:
    TagStack(Markup markup, std::vector<std::string>& links) : _markup(markup), _links(links) {}

    const CharacterStyle& style() const { return _style; }

    // Takes the tag that `text` starts with and answers its length; 0 when it is plain text.
    size_t Take(std::string_view text) {
        if (_markup == Markup::None || !text.starts_with('<')) return 0;
        // Another '<' before the '>' makes the first one plain text: in "a < <b>" only the second
        // starts a tag.
        const size_t end = text.substr(0, kLongestTag).find_first_of("<>", 1);
        if (end == std::string_view::npos || text[end] != '>') return 0;
        const std::string_view tag = text.substr(1, end - 1);
        return (tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag)) ? end + 1 : 0;
    }

private:
    struct Tag {
        std::string_view name;
        CharacterStyle sets;
    };

    bool Open(std::string_view text) {
        // At the limit the tag is not even read, so an <a> that is shown as text leaves no name in
        // the links.
        const std::optional<Tag> tag = _open.size() < kDeepestNesting ? Read(text) : std::nullopt;
        if (!tag) return false;
        _open.push_back(*tag);
        Apply(tag->sets);
        return true;
    }

    std::optional<Tag> Read(std::string_view text) {
        // "b" and "i" must be the whole tag, while the others are known by what stands before the
        // first '=' or space.
        const std::string_view name = text.substr(0, text.find_first_of("= "));
        if (EqualsIgnoreCase(text, "b")) return Tag{"b", {.bold = true}};
        if (EqualsIgnoreCase(text, "i")) return Tag{"i", {.italic = true}};
        if (EqualsIgnoreCase(name, "color")) {
            if (const auto color = Color::ParseHtml(ValueOf(text))) return Tag{"color", {.color = ToColor32(*color)}};
        } else if (EqualsIgnoreCase(name, "size")) {
            const auto size = ParseInteger(ValueOf(text));
            // The lower bound of 1 also keeps a tag's size apart from 0, which Apply takes for
            // "not set".
            if (size) return Tag{"size", {.size = std::clamp(*size, 1, kLargestFontSize)}};
        } else if (EqualsIgnoreCase(name, "a") && _markup == Markup::StylesAndLinks) {
            // An <a> without a value still opens a link, with an empty name.
            _links.emplace_back(ValueOf(text));
            return Tag{"a", {.link = static_cast<int>(_links.size()) - 1}};
        }
        return std::nullopt;
    }

    // Closes the innermost open tag of that name, even when others were opened after it: in
    // "<b><i>x</b>y" the y is still italic.
    bool Close(std::string_view name) {
        const auto last =
            std::find_if(_open.rbegin(), _open.rend(), [&](auto& tag) { return EqualsIgnoreCase(name, tag.name); });
        if (last == _open.rend()) return false;
        // base() points one past the element that a reverse iterator stands for, hence the step
        // back.
        _open.erase(std::prev(last.base()));
        // The style keeps no trace of what a tag replaced, so it is added up again from the tags
        // still open.
        _style = {};
        for (const Tag& tag : _open) Apply(tag.sets);
        return true;
    }

    // Inner tags replace size, colour and link, but can only add weight and slant.
    void Apply(const CharacterStyle& sets) {
        if (sets.size != 0) _style.size = sets.size;
        if (sets.color) _style.color = sets.color;
        if (sets.link != kNoLink) _style.link = sets.link;
        _style.bold |= sets.bold;
        _style.italic |= sets.italic;
    }

    Markup _markup;
    std::vector<std::string>& _links;
    std::vector<Tag> _open;
    CharacterStyle _style;
};

}  // namespace

void StyledText::Parse(std::string_view text, Markup markup) {
    characters.clear();
    // The code points: every byte that does not continue one.
    characters.reserve(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
    links.clear();
    TagStack tags(markup, links);
    for (size_t position = 0; position < text.size();) {
        if (const size_t length = tags.Take(text.substr(position))) {
            position += length;
            continue;
        }
        // Taken before NextCodePoint moves the position on. Tags count: in "<b>x" the x has offset
        // 3.
        const int offset = static_cast<int>(position);
        characters.push_back({NextCodePoint(text, position), offset, tags.style()});
    }
}

}  // namespace kavrix
