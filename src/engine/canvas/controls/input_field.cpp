#include "engine/canvas/controls/input_field.h"

#include "engine/base/text.h"
#include "engine/canvas/controls/input_field_view.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/text.h"
#include "engine/device/clipboard.h"
#include "engine/device/input.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

constexpr char32_t kMaskCharacter = '*';

CharacterValidation ValidationOf(InputField::ContentType type) {
    using enum InputField::ContentType;
    switch (type) {
        case IntegerNumber:
        case Pin: return CharacterValidation::Integer;
        case DecimalNumber: return CharacterValidation::Decimal;
        case Alphanumeric: return CharacterValidation::Alphanumeric;
        case Name: return CharacterValidation::Name;
        case EmailAddress: return CharacterValidation::EmailAddress;
        default: return CharacterValidation::None;
    }
}

}  // namespace

InputField::InputField() : _view(std::make_unique<InputFieldView>()) {}
InputField::~InputField() = default;

TypingRules InputField::rules() const {
    return {ValidationOf(contentType), _characterLimit, lineType != LineType::SingleLine && !isMasked()};
}

void InputField::SetText(const std::string& text) {
    _edited.Assign(ToUtf32(text), rules());
    Commit();
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    _edited.Assign(ToUtf32(text), rules());
    Commit(false);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(limit, 0);
    SetText(_text);
}

void InputField::Commit(bool notify) {
    const std::string text = ToUtf8(_edited.text());
    if (text == _text) return;
    _text = text;
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text);
}

void InputField::ActivateInputField() {
    if (_focused || !IsUsable()) return;
    _focused = true;
    _wasCanceled = _justEnded = false;
    _textBeforeEditing = _text;
    SelectAll();
    Select();
}

void InputField::DeactivateInputField() {
    if (!std::exchange(_focused, false)) return;
    _justEnded = true;
    UpdateLabel();
    onEndEdit.Invoke(std::string(_text));
}

void InputField::OnSelect(BaseEventData&) { ActivateInputField(); }
void InputField::OnDeselect(BaseEventData&) { DeactivateInputField(); }

void InputField::OnPointerDown(PointerEventData& event) {
    if (!Accepts(event)) return;
    const auto position = _view->PositionAt(event);
    Selectable::OnPointerDown(event);
    ActivateInputField();
    if (event.clickCount > 1) return SelectAll();
    const bool extend = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    _edited.MoveCaret(position.value_or(_edited.length()), extend);
}

void InputField::OnDrag(PointerEventData& event) {
    if (!Accepts(event) || !_focused) return;
    if (const auto position = _view->PositionAt(event)) _edited.MoveCaret(*position, true);
}

void InputField::OnUpdateSelected(BaseEventData& event) {
    if (!_focused) return;
    event.Use();
    for (const Keystroke& keystroke : Input::keystrokes()) {
        if (!_focused || !alive()) return;
        if (keystroke.key == KeyCode::None) {
            Insert(keystroke.text);
        } else if (Input::compositionString().empty()) {  // otherwise the keys belong to the input method
            Press(keystroke);
        }
    }
}

void InputField::Press(const Keystroke& keystroke) {
    if (PressCaretKey(keystroke)) return;
    switch (keystroke.key) {
        case KeyCode::Backspace: return Erase(Step(-1, keystroke));
        case KeyCode::Delete: return Erase(Step(1, keystroke));
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            return lineType == LineType::MultiLineNewline && rules().multiLine ? Insert("\n") : DeactivateInputField();
        case KeyCode::Escape:
            _wasCanceled = true;
            SetText(_textBeforeEditing);
            if (alive()) DeactivateInputField();
            return;
        default:
            if (keystroke.control) PressShortcut(keystroke.key);
    }
}

// A masked text does not give away where its words end.
int InputField::Step(int direction, const Keystroke& keystroke) const {
    if (!keystroke.control) return _edited.CharacterStep(direction);
    return isMasked() ? _edited.LineEdge(direction) : _edited.WordStep(direction);
}

bool InputField::PressCaretKey(const Keystroke& keystroke) {
    const bool collapses = _edited.hasSelection() && !keystroke.shift;
    int position = 0;
    switch (keystroke.key) {
        case KeyCode::LeftArrow: position = collapses ? _edited.selectionStart() : Step(-1, keystroke); break;
        case KeyCode::RightArrow: position = collapses ? _edited.selectionEnd() : Step(1, keystroke); break;
        case KeyCode::Home: position = _edited.LineEdge(-1); break;
        case KeyCode::End: position = _edited.LineEdge(1); break;
        case KeyCode::UpArrow: position = _view->PositionOnNextLine(_edited.caret(), -1); break;
        case KeyCode::DownArrow: position = _view->PositionOnNextLine(_edited.caret(), 1); break;
        default: return false;
    }
    _edited.MoveCaret(position, keystroke.shift);
    return true;
}

void InputField::PressShortcut(KeyCode key) {
    if (key == KeyCode::A) return SelectAll();
    if (key == KeyCode::V) return Insert(Clipboard::Current().text());
    if ((key != KeyCode::C && key != KeyCode::X) || !_edited.hasSelection() || isMasked()) return;
    Clipboard::Current().SetText(ToUtf8(_edited.selectedText()));
    if (key == KeyCode::X) Erase(_edited.caret());
}

void InputField::Insert(std::string_view typed) {
    if (readOnly) return;
    _edited.Insert(ToUtf32(typed), rules());
    Commit();
}

void InputField::Erase(int towards) {
    if (readOnly) return;
    _edited.EraseTowards(towards);
    Commit();
}

void InputField::OnLoaded() {
    _edited.Assign(ToUtf32(_text), rules());
    _text = ToUtf8(_edited.text());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
    GiveUpSelection();
}

void InputField::LateUpdate() {
    if (_focused && (!IsInteractable() || !IsSelected())) DeactivateInputField();
    if (!alive()) return;
    // Not at once: whoever routes the escape key must still see that this field had it in this frame.
    if (std::exchange(_justEnded, false)) GiveUpSelection();
    UpdateLabel();
    if (_focused && !readOnly) Input::RequestTextInput(_view->CaretOnScreen());
}

void InputField::GiveUpSelection() {
    if (IsSelected()) EventSystem::current()->SetSelectedGameObject(nullptr);
}

void InputField::UpdateLabel() {
    if (!alive()) return;
    InputFieldView::Content& shown = _view->content;
    shown.text = _edited.text();
    shown.caret = _edited.caret();
    shown.anchor = _edited.anchor();
    shown.focused = _focused;
    shown.multiLine = rules().multiLine;

    // What is being composed stands in the place of the selection, marked like one.
    if (_focused && !readOnly && !Input::compositionString().empty()) {
        const std::u32string composed = ToUtf32(Input::compositionString());
        shown.anchor = _edited.selectionStart();
        shown.caret = shown.anchor + static_cast<int>(composed.size());
        shown.text.replace(shown.anchor, _edited.selectionEnd() - shown.anchor, composed);
    }
    if (isMasked()) shown.text.assign(shown.text.size(), kMaskCharacter);

    if (placeholder) placeholder->SetEnabled(shown.text.empty());
    _view->Show(textComponent, {selectionColor, caretWidth, caretBlinkRate});
}

void InputField::Describe(Type<InputField>& type) {
    using Self = InputField;
    type.Extends<Selectable>()
        .Field("textComponent", &Self::textComponent, Stored | Script)
        .Field("placeholder", &Self::placeholder, Stored | Script)
        .Field("contentType", &Self::contentType, Stored | Script)
        .Field("lineType", &Self::lineType, Stored | Script)
        .Field("readOnly", &Self::readOnly, Stored | Script)
        .Field("selectionColor", &Self::selectionColor, Stored | Script)
        .Field("caretWidth", &Self::caretWidth, Stored | Script)
        .Field("caretBlinkRate", &Self::caretBlinkRate, Stored | Script)
        .Field("text", &Self::_text, Stored)
        .Field("characterLimit", &Self::_characterLimit, Stored)
        .Field("onValueChanged", &Self::onValueChanged, Script)
        .Field("onEndEdit", &Self::onEndEdit, Script)
        .Property("text", &Self::text, &Self::SetText)
        .Property("characterLimit", &Self::characterLimit, &Self::SetCharacterLimit)
        .Property("caretPosition", &Self::caretPosition, &Self::SetCaretPosition)
        .Property("selectionAnchorPosition", &Self::selectionAnchorPosition)
        .Property("isFocused", &Self::isFocused)
        .Property("wasCanceled", &Self::wasCanceled)
        .Method("SetTextWithoutNotify", &Self::SetTextWithoutNotify)
        .Method("ActivateInputField", &Self::ActivateInputField)
        .Method("DeactivateInputField", &Self::DeactivateInputField)
        .Method("MoveTextEnd", &Self::MoveTextEnd)
        .Method("SelectAll", &Self::SelectAll);
}

}  // namespace kavrix
