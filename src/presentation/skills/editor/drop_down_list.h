// The skill editor's one pop-up list, which serves every choice and menu. It hangs down from its position, and closes
// at the first release of a mouse button that neither opened, picked nor scrolled it.
#pragma once

#include "presentation/skills/editor/editor_sub.h"

namespace kavrix {

class Scrollbar;

class WndForm_PerformanceEditor_DropDownList final : public WndForm_PerformanceEditor_Sub {
public:
    using PickHandler = std::function<void(int index, const std::string& text)>;
    using ScrollHandler = std::function<void(float value)>;

    WndForm_PerformanceEditor_DropDownList(WndForm_PerformanceEditor& editor, RectTransform& trans);

    // Fills the list, sizes it and moves it onto the screen. Read-only entries are dimmed and cannot be picked.
    void SetData(PickHandler callback, std::vector<std::string> texts, std::vector<bool> readOnlys = {},
                 float scrollValue = 0, ScrollHandler onScroll = nullptr);

    void HideDropDownList();
    // The next release leaves the list open.
    void SetIgnoreButtonUpHideDropDownList() { _ignoreButtonUpHideDropDownList = true; }
    void V_Update(float dTime) override;

private:
    int rowCount() const { return static_cast<int>(_DataRows.size()); }
    int hiddenCount() const { return static_cast<int>(_datas.size()) - rowCount(); }
    bool IsReadOnly(std::size_t entry) const { return entry < _readOnlys.size() && _readOnlys[entry]; }

    void UpdateRowCount();
    bool AddRow();
    void UpdateData();
    void UpdateSize();
    void CheckPos(float height);

    void ScrollOnWheel(Handle<GameObject> object);
    void OnScrollbarValueChanged(float value);
    void OnClick(int row);

    Handle<GameObject> _bg;
    Handle<GameObject> _button;  // the template of the rows
    Handle<Scrollbar> _scrollbar;
    std::vector<Handle<GameObject>> _DataRows;
    PickHandler _callback;
    ScrollHandler _updateScrollbarPosCB;
    std::vector<std::string> _datas;
    std::vector<bool> _readOnlys;
    int _index = 0;  // of the entry in the first row
    bool _ignoreButtonUpHideDropDownList = false;
};

}  // namespace kavrix
