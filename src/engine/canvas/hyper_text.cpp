/*
 * Adds links to a label: a click is matched to a character of the laid-out text, and the mesh
 * gains link colours and underlines. Hit test and underlines both walk the characters that
 * `layout()` holds, up to `shownCharacterCount()`, so text not yet shown has neither. `ColorOf`
 * decides the colour of the underlines.
 */
#include "engine/canvas/hyper_text.h"

#include "engine/canvas/events/execute_events.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/reflect/type.h"

namespace kavrix {

namespace {

// In ems.
constexpr float kUnderlineDrop = 0.16f;
constexpr float kUnderlineThickness = 0.05f;

}  // namespace

std::optional<std::string> HyperText::LinkAt(Vector2 point) const {
    const TextLayout& text = layout();
    for (const TextLayout::Character& character : text.characters().first(shownCharacterCount())) {
        const TextLayout::Line& line = text.lines()[character.line];
        // The cell spans the full line height and the character's advance, so gaps around a glyph
        // count as hits too.
        const Rect cell{character.x, line.bottom(), character.advance, line.height};
        if (character.style.link != kNoLink && cell.Contains(point)) return text.links()[character.style.link];
    }
    return std::nullopt;
}

void HyperText::OnPointerClick(PointerEventData& event) {
    Vector2 point;
    const bool inPlane = RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), event.position,
                                                                                  event.pressEventCamera(), point);
    if (const auto link = inPlane ? LinkAt(point) : std::nullopt) return onClick.Invoke(*link);
    // The search starts at the parent, since starting here would call this handler again. A click
    // on a link has returned before this and goes no further up.
    ExecuteEvents::ExecuteHierarchy(gameObject().parent(), EventTriggerType::PointerClick, event);
}

Color HyperText::ColorOf(const CharacterStyle& style) const {
    if (style.link == kNoLink || style.color) return Text::ColorOf(style);
    // The label's alpha still applies, so links fade with it: 0.8 under a label at 0.5 gives 0.4.
    return _linkColor.WithAlpha(_linkColor.a * color().a);
}

void HyperText::OnPopulateMesh(VertexHelper& mesh) {
    Text::OnPopulateMesh(mesh);
    if (!_underlineLinks) return;
    const TextLayout& text = layout();
    for (const TextLayout::Character& character : text.characters().first(shownCharacterCount())) {
        if (character.style.link == kNoLink || character.advance == 0) continue;
        const auto size = static_cast<float>(character.style.size);
        // The lower edge of the rule: at size 20 it lies 4.2 below the baseline, and with a
        // thickness of 1 the upper edge lies 3.2 below.
        const float bottom = text.lines()[character.line].baseline() - (kUnderlineDrop + kUnderlineThickness) * size;
        AddRule(mesh, {character.x, bottom, character.advance, kUnderlineThickness * size}, ColorOf(character.style));
    }
}

void HyperText::Describe(Type<HyperText>& type) {
    type.Extends<Text>()
        .Field("onClick", &HyperText::onClick, Script)
        .Property("linkColor", &HyperText::linkColor, &HyperText::SetLinkColor, Script | Stored)
        .Property("underlineLinks", &HyperText::underlineLinks, &HyperText::SetUnderlineLinks, Script | Stored)
        .Method("LinkAt", &HyperText::LinkAt);
}

}  // namespace kavrix
