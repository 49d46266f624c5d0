// A control for typing text. It shows the text in a label of the layout, and is edited while it has the focus: from
// being selected until the return key, the escape key (which restores the text) or the loss of the selection.
#pragma once

#include "engine/canvas/controls/edited_text.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/reflect/event.h"

namespace kavrix {

class InputFieldView;
class Text;
enum class KeyCode;
struct Keystroke;

class InputField : public Selectable, public IUpdateSelectedHandler, public IDragHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    InputField();
    ~InputField() override;

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;  // shown while there is no text
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    Color selectionColor{0.66f, 0.81f, 1, 0.5f};
    float caretWidth = 2;
    float caretBlinkRate = 0.85f;  // blinks in a second

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    // What is set passes the same rules as what is typed.
    const std::string& text() const { return _text; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // In UTF-16 units; 0 is no limit.
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Whether the last editing was ended by the escape key.
    bool wasCanceled() const { return _wasCanceled; }

    // In characters. The selection lies between anchor and caret; setting the caret drops it.
    int caretPosition() const { return _edited.caret(); }
    void SetCaretPosition(int position) { _edited.MoveCaret(position, false); }
    int selectionAnchorPosition() const { return _edited.anchor(); }
    void MoveTextEnd(bool extendSelection) { _edited.MoveCaret(_edited.length(), extendSelection); }
    void SelectAll() { _edited.Select(0, _edited.length()); }

    void OnSelect(BaseEventData& event) override;
    void OnDeselect(BaseEventData& event) override;
    void OnUpdateSelected(BaseEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    void OnLoaded() override;
    static void Describe(Type<InputField>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;

    bool isMasked() const { return contentType == ContentType::Password || contentType == ContentType::Pin; }
    TypingRules rules() const;
    void Press(const Keystroke& keystroke);
    bool PressCaretKey(const Keystroke& keystroke);
    void PressShortcut(KeyCode key);
    int Step(int direction, const Keystroke& keystroke) const;
    void Insert(std::string_view typed);
    void Erase(int towards);
    void Commit(bool notify = true);
    void GiveUpSelection();
    void UpdateLabel();

    std::string _text;
    int _characterLimit = 0;
    EditedText _edited;
    std::string _textBeforeEditing;
    bool _focused = false;
    bool _wasCanceled = false;
    bool _justEnded = false;
    std::unique_ptr<InputFieldView> _view;
};

}  // namespace kavrix
