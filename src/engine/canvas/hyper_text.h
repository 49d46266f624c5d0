// A label with links: `<a name="item:7">Sword</a>` is shown in the link colour, and a click on it reports its name.
#pragma once

#include "engine/canvas/events/event_handlers.h"
#include "engine/canvas/text.h"
#include "engine/reflect/event.h"

namespace kavrix {

class HyperText : public Text, public IPointerClickHandler {
public:
    HyperText() : Text(Markup::StylesAndLinks) {}

    Event<std::string> onClick;

    // A colour tag takes precedence.
    Color linkColor() const { return _linkColor; }
    void SetLinkColor(Color color) { SetVertexProperty(_linkColor, color); }
    bool underlineLinks() const { return _underlineLinks; }
    void SetUnderlineLinks(bool underline) { SetVertexProperty(_underlineLinks, underline); }

    // The name of the link that is shown at a point of the local space.
    std::optional<std::string> LinkAt(Vector2 point) const;

    // A click beside the links goes on to the objects above.
    void OnPointerClick(PointerEventData& event) override;

    static void Describe(Type<HyperText>& type);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
    Color ColorOf(const CharacterStyle& style) const override;

private:
    Color _linkColor{0.35f, 0.7f, 1, 1};
    bool _underlineLinks = true;
};

}  // namespace kavrix
