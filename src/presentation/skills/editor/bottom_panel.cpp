#include "presentation/skills/editor/bottom_panel.h"

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/canvas/controls/scrollbar.h"
#include "engine/reflect/class_info.h"
#include "presentation/skills/editor/element_holder.h"
#include "presentation/skills/editor/node_base.h"
#include "presentation/skills/editor/wnd_form_performance_editor.h"
#include "presentation/skills/performance_asset.h"
#include "ui/widgets/layout_parts.h"

namespace kavrix {

using Bottom = WndForm_PerformanceEditor_Bottom;
using CheckBoxComp = WndForm_PerformanceEditor_CheckBoxComp;
using Element = WndForm_PerformanceEditor_Element;
using InputFieldComp = WndForm_PerformanceEditor_InputFieldComp;

namespace {

constexpr float kWheelStep = 20;

template <class Row>
constexpr auto kTemplateOf = &Element::GetButtonComp;
template <>
constexpr auto kTemplateOf<CheckBoxComp> = &Element::GetCheckBoxComp;
template <>
constexpr auto kTemplateOf<InputFieldComp> = &Element::GetInputFieldComp;

}  // namespace

std::string ShownValue(PerformanceAssetBase& record, std::string_view field, const EditorChoices& choices,
                       DropDownListType list) {
    const MemberInfo* member = record.GetClass().FindMember(field, Stored);
    if (!member) return {};
    const Value value = member->Get(&record);
    if (member->type->kind == Kind::Integer) return choices.GetDropDownListTypeValue(list, value.ToInt());
    return member->type->kind == Kind::Float ? ToText(value.As<float>()) : value.ToString();
}

Bottom::WndForm_PerformanceEditor_Bottom(WndForm_PerformanceEditor& editor, RectTransform& trans)
    : WndForm_PerformanceEditor_Sub(editor, trans),
      _mask(GetChild("mask")),
      _anchor(GetChild(_mask, "anchor")),
      _scrollbar(GetControl<Scrollbar>("scrollbar")) {
    if (!_scrollbar) return;
    ShowPart(_scrollbar, false);
    AddListener(_scrollbar, &Scrollbar::onValueChanged, [this](float value) {
        SetPosition({-Overflow() * value, 0}, _anchor);
    });
    AddEventListener(_scrollbar->gameObject(), EventTriggerType::Scroll, [this](const PointerEventData& event) {
        const float distance = std::trunc(event.scrollDelta.y) * kWheelStep;
        if (Overflow() > 0) _scrollbar->SetValue(_scrollbar->value() - distance / Overflow());
    });
}

// The rows end before their objects do, so an edit that is cut short cannot land in the next page's record.
void Bottom::Clear() {
    if (_node) _node->DetchBottom();
    _node = nullptr;
    _nodeInfo = nullptr;
    for (const auto& row : std::exchange(_rows, {})) kavrix::Destroy(row->gameObject());
    _infoRows.clear();
    _Pos = {ColumnSpace, -RowSpace};
    UpdateScrollbarSize();
}

void Bottom::AttachNode(Node& node) {
    Clear();
    _node = node;
    _nodeInfo = node.nodeInfo();
}

bool Bottom::ReattachNode(Node& node) {
    if (!_nodeInfo || _nodeInfo != node.nodeInfo()) return false;
    _node = node;
    return true;
}

bool Bottom::Shows(const Node& node) const { return _node == &node; }

template <class Row>
Row* Bottom::AddRow(std::string title, const std::string& field) {
    const Element* element = editor().element();
    const auto rect = _nodeInfo && element ? AddChild(_anchor, (element->*kTemplateOf<Row>)()) : nullptr;
    if (!rect) return nullptr;
    rect->gameObject().SetName(field.empty() ? title : field);
    rect->SetAnchoredPosition(_Pos);
    AdvanceCursor();

    const auto row = std::make_shared<Row>(editor(), *rect);
    row->SetTitle(std::move(title));
    row->SetDataField(field);
    _rows.push_back(row);
    return row.get();
}

void Bottom::AdvanceCursor() {
    constexpr float kRowPitch = ComponentHeight + RowSpace;
    _Pos.y -= kRowPitch;
    if (GetHeight(_mask) < kRowPitch - _Pos.y) _Pos = {_Pos.x + ComponentWidth + ColumnSpace, -RowSpace};
}

void Bottom::AddInputFieldComp(std::string title, const std::string& field) {
    const auto kind = FieldKind(field);
    if (kind != Kind::Integer && kind != Kind::Float && kind != Kind::Text) return;
    auto* row = AddRow<InputFieldComp>(std::move(title), field);
    if (!row) return;
    row->SetInputFieldType(*kind);
    row->SetInputFieldValue(ShownValue(*_nodeInfo, field, editor().choices()));
    row->SetInputFieldEndEditFunc(std::bind_front(&Bottom::OnInputFieldEndEdit, this));
}

void Bottom::AddCheckBoxComp(std::string title, const std::string& field) {
    const auto kind = FieldKind(field);
    if (kind != Kind::Integer && kind != Kind::Bool) return;
    auto* row = AddRow<CheckBoxComp>(std::move(title), field);
    if (!row) return;
    row->SetCheckBoxValue(FindField(field)->Get(_nodeInfo.get()).ToInt() == 1);
    row->SetCheckBoxValueChangedFunc(std::bind_front(&Bottom::OnCheckBoxValueChanged, this));
}

void Bottom::AddButtonComp(std::string title, const std::string& field, DropDownListType list, bool useSelectObject) {
    auto* row = FindField(field) ? AddRow<ButtonComp>(std::move(title), field) : nullptr;
    if (!row) return;
    row->SetDropDownListType(list);
    row->SetButtonText(ShownValue(*_nodeInfo, field, editor().choices(), list));
    row->SetButtonClickFunc([](ButtonComp& clicked) { clicked.editor().ShowBottomDropDownList(clicked); });
    // The running game has no selected object whose name the field could take.
    if (useSelectObject) row->SetUseSelectObject([](ButtonComp&) {});
}

void Bottom::AddButtonComp(const std::string& title) {
    _infoRows[title] = AddRow<ButtonComp>(title, "");
    SetInfo(title, "");
}

void Bottom::SetInfo(const std::string& title, std::string text) {
    if (const auto row = _infoRows[title]) row->SetButtonText(std::move(text));
}

void Bottom::UpdateScrollbarSize() {
    SetPosition({}, _anchor);
    ShowPart(_scrollbar, Overflow() > 0);
    if (_scrollbar) _scrollbar->SetValueWithoutNotify(0);
}

const MemberInfo* Bottom::FindField(std::string_view field) const {
    return _nodeInfo ? _nodeInfo->GetClass().FindMember(field, Stored) : nullptr;
}

std::optional<Kind> Bottom::FieldKind(std::string_view field) const {
    const MemberInfo* member = FindField(field);
    return member ? std::optional(member->type->kind) : std::nullopt;
}

void Bottom::Write(std::string_view field, const Value& value) {
    const MemberInfo* member = FindField(field);
    if (!member) return;
    member->Set(_nodeInfo.get(), value);
    if (_node) SharedFrom(*_node)->UpdateNodeText();
}

void Bottom::OnInputFieldEndEdit(const std::string& field, const std::string& text) {
    const auto kind = FieldKind(field);
    if (kind == Kind::Integer) {
        if (const auto number = ParseInteger(text)) Write(field, *number);
    } else if (kind == Kind::Float) {
        if (const auto number = ParseFloat(text)) Write(field, *number);
    } else {
        Write(field, text);
    }
}

void Bottom::OnCheckBoxValueChanged(const std::string& field, bool on) {
    Write(field, FieldKind(field) == Kind::Integer ? Value(on ? 1 : 0) : Value(on));
}

void Bottom::OnDropDownListChange(ButtonComp& row, const std::string& text, bool checkText) {
    const EditorChoices& choices = editor().choices();
    const auto kind = FieldKind(row.dataField());
    if (!kind) return;
    Value value = text;
    if (kind == Kind::Integer) {
        const int key = choices.GetDropDownListTypeKey(row.dropDownListType(), text);
        if (key == -1) return;
        value = key;
    } else if (checkText && !choices.IsDropDownListTypeValueExist(row.dropDownListType(), text)) {
        return;
    }
    row.SetButtonText(text);
    Write(row.dataField(), value);
}

}  // namespace kavrix
