#include "presentation/skills/editor/drop_down_list.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/canvas/controls/scrollbar.h"
#include "engine/device/input.h"
#include "ui/widgets/layout_parts.h"

namespace kavrix {
namespace {

constexpr std::size_t kMaxRow = 20;
constexpr float kScrollbarGap = 3;
constexpr Vector2 kDesignScreen{1280, 720};
constexpr Color kPickable{0.2f, 0.2f, 0.2f, 1};
constexpr Color kReadOnly{0.2f, 0.2f, 0.2f, 0.4f};

}  // namespace

using DropDownList = WndForm_PerformanceEditor_DropDownList;

DropDownList::WndForm_PerformanceEditor_DropDownList(WndForm_PerformanceEditor& editor, RectTransform& trans)
    : WndForm_PerformanceEditor_Sub(editor, trans),
      _bg(GetChild("bg")),
      _button(GetChild("button")),
      _scrollbar(GetControl<Scrollbar>("scrollbar")) {
    ShowPart(_button, false);
    ScrollOnWheel(_bg);
    ScrollOnWheel(GetChild("scrollbar"));
    AddListener(_scrollbar, &Scrollbar::onValueChanged, [this](float value) { OnScrollbarValueChanged(value); });
    SetActive(false);
}

void DropDownList::SetData(PickHandler callback, std::vector<std::string> texts, std::vector<bool> readOnlys,
                           float scrollValue, ScrollHandler onScroll) {
    _callback = std::move(callback);
    _datas = std::move(texts);
    _readOnlys = std::move(readOnlys);
    _updateScrollbarPosCB = std::move(onScroll);
    _index = 0;
    UpdateRowCount();
    UpdateSize();
    UpdateData();
    if (!_scrollbar) return;
    _scrollbar->SetValueWithoutNotify(scrollValue);
    OnScrollbarValueChanged(_scrollbar->value());
}

void DropDownList::HideDropDownList() {
    SetIgnoreButtonUpHideDropDownList();
    SetActive(false);
}

void DropDownList::V_Update(float) {
    if (!Input::GetMouseButtonUp(0) && !Input::GetMouseButtonUp(1)) return;
    if (!std::exchange(_ignoreButtonUpHideDropDownList, false)) HideDropDownList();
}

void DropDownList::UpdateRowCount() {
    const std::size_t wanted = std::min(_datas.size(), kMaxRow);
    for (; _DataRows.size() > wanted; _DataRows.pop_back()) DestroyImmediate(_DataRows.back());
    while (_DataRows.size() < wanted && AddRow()) {
    }
}

bool DropDownList::AddRow() {
    const auto rect = AddChild(gameObject(), _button);
    if (!rect) return false;
    const int number = rowCount();
    GameObject& row = rect->gameObject();
    row.SetName("row" + std::to_string(number));
    row.SetActive(true);
    rect->SetLocalPosition({0, -number * GetHeight(row), 0});
    AddEventListener(row, EventTriggerType::PointerClick, [this, number](const PointerEventData&) { OnClick(number); });
    ScrollOnWheel(row);
    _DataRows.push_back(row);
    return true;
}

void DropDownList::UpdateData() {
    for (int row = 0; row < rowCount(); ++row) {
        SetText(_DataRows[row], _datas[_index + row], IsReadOnly(_index + row) ? kReadOnly : kPickable);
    }
}

void DropDownList::UpdateSize() {
    if (!_bg || !_button) return;
    Vector2 size{std::trunc(GetWidth(_button)), rowCount() * std::trunc(GetHeight(_button))};
    ShowPart(_scrollbar, hiddenCount() > 0);
    if (_scrollbar && hiddenCount() > 0) {
        SetHeight(size.y, _scrollbar->gameObject());
        _scrollbar->SetNumberOfSteps(hiddenCount());
        size.x += std::trunc(GetWidth(_scrollbar->gameObject())) + kScrollbarGap;
    }
    SetSize(size, _bg);
    CheckPos(size.y);
}

void DropDownList::CheckPos(float height) {
    const Vector2 position = GetPosition(gameObject());
    SetPosition(
        {std::min(position.x, kDesignScreen.x - GetWidth(_button)), std::max(position.y, height - kDesignScreen.y)},
        gameObject());
}

// A notch is one step of the bar; anything less could be rounded away.
void DropDownList::ScrollOnWheel(Handle<GameObject> object) {
    AddEventListener(object, EventTriggerType::Scroll, [this](const PointerEventData& event) {
        if (!_scrollbar || hiddenCount() == 0) return;
        _scrollbar->SetValue(_scrollbar->value() - std::trunc(event.scrollDelta.y) / std::max(hiddenCount() - 1, 1));
    });
}

void DropDownList::OnScrollbarValueChanged(float value) {
    const int index = std::clamp(TruncateToInt(hiddenCount() * value), 0, hiddenCount());
    if (index != std::exchange(_index, index)) {
        SetIgnoreButtonUpHideDropDownList();
        UpdateData();
    }
    if (_updateScrollbarPosCB) _updateScrollbarPosCB(value);
}

void DropDownList::OnClick(int row) {
    SetIgnoreButtonUpHideDropDownList();
    const int entry = _index + row;
    if (IsReadOnly(entry) || !_callback) return;
    // Copies, since the handler may fill the list anew.
    const PickHandler pick = _callback;
    pick(entry, std::string(_datas[entry]));
}

}  // namespace kavrix
