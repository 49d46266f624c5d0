// Shows an input field's text in its label: as much of it around the caret as fits, with the selection and the blinking
// caret on top. The field owns it. Positions count the characters of the whole text.
#pragma once

#include "engine/canvas/events/event_data.h"
#include "engine/canvas/text.h"

namespace kavrix {

// Draws caret and selection. The view puts one over the label when the field first has the focus.
class InputCaret : public MaskableGraphic {
public:
    struct Mark {
        Rect area;
        Color color;
        bool operator==(const Mark&) const = default;
    };

    void SetMarks(const std::vector<Mark>& marks) { SetVertexProperty(_marks, marks); }

    static void Describe(Type<InputCaret>& type);

private:
    void OnPopulateMesh(VertexHelper& mesh) override;

    std::vector<Mark> _marks;
};

class InputFieldView {
public:
    struct Content {
        std::u32string text;
        int caret = 0;
        int anchor = 0;
        bool focused = false;
        bool multiLine = false;
        bool operator==(const Content&) const = default;
    };
    struct Style {
        Color selectionColor;
        float caretWidth;
        float blinkRate;
    };

    // What the next Show will show. It is filled in place, so that an idle field does not allocate.
    Content content;

    void Show(Handle<Text> label, const Style& style);

    // Empty without a label. Beside the label it is the next hidden character, so that a drag scrolls the text.
    std::optional<int> PositionAt(const PointerEventData& event) const;
    // One line up (-1) or down (1); the text's start or end when there is no such line.
    int PositionOnNextLine(int position, int direction) const;
    Rect CaretOnScreen() const;

private:
    void FillLabel();
    void ScrollCharacters();
    void ScrollLines();
    Rect CaretRect(int position) const;
    std::vector<InputCaret::Mark> Marks(const Style& style) const;
    void MakeCaret();

    Handle<Text> _label;
    Handle<InputCaret> _caret;
    Content _shown;
    Rect _area;
    TextLayout _whole;
    int _first = 0;  // the label holds the characters [_first, _end)
    int _end = 0;
    float _blinkStart = 0;
};

}  // namespace kavrix
