#include "presentation/skills/editor/confirm_box.h"

#include "engine/canvas/controls/input_field.h"
#include "ui/widgets/layout_parts.h"

namespace kavrix {

using ConfirmBox = WndForm_PerformanceEditor_ConfirmBox;

ConfirmBox::WndForm_PerformanceEditor_ConfirmBox(WndForm_PerformanceEditor& editor, RectTransform& trans)
    : WndForm_PerformanceEditor_Sub(editor, trans), _inputField(GetControl<InputField>("inputField")) {
    AddEventListener(GetChild("btnOk"), EventTriggerType::PointerClick,
                     [this](const PointerEventData&) { OnClick(Answer::Ok); });
    AddEventListener(GetChild("btnCancel"), EventTriggerType::PointerClick,
                     [this](const PointerEventData&) { OnClick(Answer::Cancel); });
    SetActive(false);
}

void ConfirmBox::SetData(ConfirmType type, std::string title, std::string content, Handler handler) {
    SetText(GetChild("title"), std::move(title));
    SetText(GetChild("content"), std::move(content));
    ShowPart(GetChild("content"), type == ConfirmType::content);
    ShowPart(_inputField, type == ConfirmType::inputfield);
    if (_inputField) _inputField->SetText("");
    _callbackFunc = std::move(handler);
    SetActive(true);
}

void ConfirmBox::OnClick(Answer answer) {
    SetActive(false);
    const std::string text = answer == Answer::Ok && _inputField ? _inputField->text() : "";
    if (const Handler handler = std::exchange(_callbackFunc, nullptr)) handler(answer, text);
}

}  // namespace kavrix
