/*
 * Connects the controls of each kind of property row to handlers that the owner sets later. The
 * constructors look up the controls and register listeners once, and a listener tests its handler
 * at the moment of the event, so a row without a handler simply stays quiet. Check boxes and input
 * fields report the row's data field with the new value, while button rows pass themselves.
 */
#include "presentation/skills/editor/property_rows.h"

#include "engine/base/numbers.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/toggle.h"
#include "ui/widgets/layout_parts.h"

namespace kavrix {

using ButtonComp = WndForm_PerformanceEditor_ButtonComp;
using CheckBoxComp = WndForm_PerformanceEditor_CheckBoxComp;
using InputFieldComp = WndForm_PerformanceEditor_InputFieldComp;

ButtonComp::WndForm_PerformanceEditor_ButtonComp(WndForm_PerformanceEditor& editor, RectTransform& trans)
    : PropertyRow(editor, trans) {
    AddListener(GetControl<Button>("button"), &Button::onClick, [this] {
        if (_OnButtonClickFunc) _OnButtonClickFunc(*this);
    });
    AddListener(GetControl<Button>("useSelectObject"), &Button::onClick, [this] {
        if (_OnUseSelectObject) _OnUseSelectObject(*this);
    });
    // Hides the second button until a handler is set.
    SetUseSelectObject(nullptr);
}

void ButtonComp::SetUseSelectObject(Handler handler) {
    _OnUseSelectObject = std::move(handler);
    // Tests the member, because the parameter has just been moved from.
    ShowPart(GetChild("useSelectObject"), _OnUseSelectObject != nullptr);
}

CheckBoxComp::WndForm_PerformanceEditor_CheckBoxComp(WndForm_PerformanceEditor& editor, RectTransform& trans)
    : PropertyRow(editor, trans), _checkBox(GetControl<Toggle>("checkBox")) {
    AddListener(_checkBox, &Toggle::onValueChanged, [this](bool on) {
        if (_OnCheckBoxValueChangedFunc) _OnCheckBoxValueChangedFunc(dataField(), on);
    });
}

void CheckBoxComp::SetCheckBoxValue(bool on) {
    if (_checkBox) _checkBox->SetIsOn(on);
}

InputFieldComp::WndForm_PerformanceEditor_InputFieldComp(WndForm_PerformanceEditor& editor, RectTransform& trans)
    : PropertyRow(editor, trans), _inputField(GetControl<InputField>("inputField")) {
    AddListener(_inputField, &InputField::onEndEdit, [this](const std::string& text) { OnInputFieldEndEdit(text); });
}

void InputFieldComp::SetInputFieldValue(std::string text) {
    // The text is stored before the control is touched, so the last accepted value is known even
    // if the control was not found.
    _oldInputFieldValue = std::move(text);
    if (_inputField) _inputField->SetText(_oldInputFieldValue);
}

// Text rows accept everything; Integer and Float rows accept what their parser can read.
bool InputFieldComp::Accepts(std::string_view text) const {
    if (_inputFieldType == Kind::Integer) return ParseInteger(text).has_value();
    return _inputFieldType != Kind::Float || ParseFloat(text).has_value();
}

void InputFieldComp::OnInputFieldEndEdit(const std::string& text) {
    // If a Float row holds "0.5" and the new text cannot be parsed, the control goes back to "0.5"
    // and the handler receives "0.5" too, not the rejected text.
    SetInputFieldValue(Accepts(text) ? text : _oldInputFieldValue);
    if (_OnInputFieldEndEditFunc) _OnInputFieldEndEditFunc(dataField(), _oldInputFieldValue);
}

}  // namespace kavrix
