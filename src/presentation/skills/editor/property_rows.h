// The rows of a property page. Each shows one value under a title and reports edits; the bottom panel owns them.
#pragma once

#include "presentation/skills/editor/editor_choices.h"
#include "presentation/skills/editor/editor_sub.h"

namespace kavrix {

class InputField;
class Toggle;

class PropertyRow : public WndForm_PerformanceEditor_Sub {
public:
    using WndForm_PerformanceEditor_Sub::WndForm_PerformanceEditor_Sub;

    void SetTitle(std::string title) { SetText(GetChild("title"), std::move(title)); }
    const std::string& dataField() const { return _dataField; }
    void SetDataField(std::string field) { _dataField = std::move(field); }

private:
    std::string _dataField;
};

// Opens a list of choices, or without a handler only informs.
class WndForm_PerformanceEditor_ButtonComp final : public PropertyRow {
public:
    using Handler = std::function<void(WndForm_PerformanceEditor_ButtonComp& row)>;

    WndForm_PerformanceEditor_ButtonComp(WndForm_PerformanceEditor& editor, RectTransform& trans);

    Handle<GameObject> button() const { return GetChild("button"); }
    void SetButtonText(std::string text) { SetText(button(), std::move(text)); }
    DropDownListType dropDownListType() const { return _dropDownListType; }
    void SetDropDownListType(DropDownListType type) { _dropDownListType = type; }

    void SetButtonClickFunc(Handler handler) { _OnButtonClickFunc = std::move(handler); }
    // The second button shows while it has a handler.
    void SetUseSelectObject(Handler handler);

private:
    DropDownListType _dropDownListType = DropDownListType::None;
    Handler _OnButtonClickFunc;
    Handler _OnUseSelectObject;
};

class WndForm_PerformanceEditor_CheckBoxComp final : public PropertyRow {
public:
    using Handler = std::function<void(const std::string& field, bool on)>;

    WndForm_PerformanceEditor_CheckBoxComp(WndForm_PerformanceEditor& editor, RectTransform& trans);

    void SetCheckBoxValue(bool on);
    void SetCheckBoxValueChangedFunc(Handler handler) { _OnCheckBoxValueChangedFunc = std::move(handler); }

private:
    Handle<Toggle> _checkBox;
    Handler _OnCheckBoxValueChangedFunc;
};

// Reports at every end of an edit. A text that is not of the row's type gives way to the last one that was.
class WndForm_PerformanceEditor_InputFieldComp final : public PropertyRow {
public:
    using Handler = std::function<void(const std::string& field, const std::string& text)>;

    WndForm_PerformanceEditor_InputFieldComp(WndForm_PerformanceEditor& editor, RectTransform& trans);

    void SetInputFieldType(Kind type) { _inputFieldType = type; }
    void SetInputFieldValue(std::string text);
    void SetInputFieldEndEditFunc(Handler handler) { _OnInputFieldEndEditFunc = std::move(handler); }

private:
    bool Accepts(std::string_view text) const;
    void OnInputFieldEndEdit(const std::string& text);

    Handle<InputField> _inputField;
    Kind _inputFieldType = Kind::Text;
    std::string _oldInputFieldValue;
    Handler _OnInputFieldEndEditFunc;
};

}  // namespace kavrix
