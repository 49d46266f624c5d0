/*
 * Fills the shop from the rows of the design table and switches between its tabs. V_Create fetches
 * the rows of each group, but the objects for them are made only when FilterGroup first shows the
 * group. BuildPages then writes each row into one shared template and copies that onto a page. The
 * pages stay in the group afterwards, and later visits only show or hide them.
 */
#include "ui/windows/dormant/wnd_form_store.h"

#include "content/design/design_tables.h"
#include "core/vq_debug.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/image.h"
#include "engine/reflect/type.h"
#include "ui/components/wnd_click_method.h"
#include "ui/widgets/layout_parts.h"
#include "ui/widgets/ui_slot.h"
#include "ui/widgets/vq_scroll_rect_snap.h"

namespace kavrix {
namespace {

constexpr int kShopSlotType = 4;
constexpr size_t kClicksPerItem = 2;

}  // namespace

bool WndForm_Store::V_Create(const ArgList& args) {
    // SwitchPage indexes these toggles by tab, so their order must be that of the tabs, the
    // treasure first.
    if (_pnlBtnFilter) _FilterPage = _pnlBtnFilter->GetComponentsInChildren<Toggle>();
    if (_ItemSlot) _baseSlot = _ItemSlot->GetComponentInChildren<UISlot>();
    ShowPart(_pnlStore, false);
    if (const ShopDataPacket* table = ShopDataPacket::Instance()) {
        // Groups are numbered from 1, but stored from index 0.
        for (int group = 1; group <= kGroupCount; ++group) _groups[group - 1].rows = table->GetShopGroupData(group);
    }
    // This makes the window available through Instance(), so it comes after the rows are in place.
    return FindableWndForm::V_Create(args);
}

void WndForm_Store::setWndformActive(bool active) { ShowPart(_pnlBG, active); }

void WndForm_Store::OnClick(Component*, PointerEventData&, Action_Type action) {
    if (action == Action_Type::OtherAction3) SetShow(false);
}

void WndForm_Store::OnClickBuy(Component* comp, PointerEventData&, Action_Type) {
    const Handle<UISlot> slot = comp ? comp->GetComponent<UISlot>() : nullptr;
    const auto item = slot ? slot->GetSlotData() : nullptr;
    if (item && item->nSlotDataID != 0) {
        VQDebug::LogWarningFormat("Item ID : {0} , Item Count : {1}", item->nIconID, item->nCount);
    }
}

void WndForm_Store::SwitchPage(Action_Type action) {
    // The action is recorded even when it belongs to no tab and nothing else changes.
    _currentPage = action;
    if (action < Action_Type::OtherAction1 || action > Action_Type::OtherAction6) return;
    // OtherAction3, for example, gives tab 2: the third toggle goes on and group 2 is shown.
    const int tab = static_cast<int>(action) - static_cast<int>(Action_Type::OtherAction1);
    if (tab < std::ssize(_FilterPage) && _FilterPage[tab]) _FilterPage[tab]->SetIsOn(true);
    tab == 0 ? ShowPanel(_pnlTreasure, _pnlStore) : FilterGroup(tab);
}

void WndForm_Store::ShowPanel(Handle<GameObject> panel, Handle<GameObject> other) {
    // When the panel is already shown, the other one is left as it is.
    if (IsPartShown(panel)) return;
    ShowPart(panel, true);
    ShowPart(other, false);
}

void WndForm_Store::FilterGroup(int number) {
    if (number < 1 || number > kGroupCount) return VQDebug::LogWarning("====This Shop Item Group Is NOT EXCIST====");
    ShowPanel(_pnlStore, _pnlTreasure);
    if (_itemScrollRect) _itemScrollRect->SnapToPage(0, true);

    Group& wanted = _groups[number - 1];
    // The pages of all groups share one parent, so those of the other groups must be hidden
    // whenever the group changes.
    for (const Group& group : _groups) {
        for (const auto page : group.pages) ShowPart(page, &group == &wanted);
    }
    const bool firstVisit = !std::exchange(wanted.visited, true);
    // visited is set before the pages are built, so a group is built once only, even when it has
    // no rows.
    if (firstVisit) BuildPages(wanted);
    // An empty group builds no page, but counts as one from then on.
    const int lastPage = static_cast<int>(wanted.pages.size()) - 1;
    // The scroll area takes the index of the last page: 13 rows make 3 pages, so it is given 2.
    if (_itemScrollRect) _itemScrollRect->SetMaxPage(firstVisit ? lastPage : std::max(lastPage, 0));
}

void WndForm_Store::BuildPages(Group& group) {
    if (!_ItemSlot || !_pnlItemPage || !_pnlStorePage) return;
    for (size_t index = 0; index < group.rows.size(); ++index) {
        // Rows 0, 6, 12 and so on each start a new page, which back() then returns for the rows
        // that follow.
        if (index % _PageNumber == 0) group.pages.emplace_back(ShowCopy(*_pnlItemPage, *_pnlStorePage));
        // The labels belong to the template, not to the copy, so the row has to be written before
        // the copy is made.
        FillTemplate(*group.rows[index]);
        SetUpItem(ShowCopy(*_ItemSlot, *group.pages.back()), *group.rows[index]);
    }
    // The templates are hidden only after the last copy has been taken from them.
    ShowPart(_pnlItemPage, false);
    ShowPart(_ItemSlot, false);
}

// The template still holds the previous row, so each optional part is switched both on and off
// here. Otherwise a copy could show the flag or the time limit of the row before it.
void WndForm_Store::FillTemplate(const ShopData& row) const {
    // pay_discount is the reduced price itself, not an amount to take off. With pay_cnt 100 and
    // pay_discount 80 the item shows 100 as the original price and 80 as the price; with
    // pay_discount 0 it shows just 100.
    const bool reduced = row.pay_discount != 0;
    SetPartText(_txtItemName, "");
    ShowPart(_pnlOriPrice, reduced);
    if (reduced) SetPartText(_txtOriPrice, std::to_string(row.pay_cnt));
    SetPartText(_txtPrice, std::to_string(reduced ? row.pay_discount : row.pay_cnt));
    ShowPart(_pnlLastTime, !row.offshelf.empty());
    if (!row.offshelf.empty()) SetPartText(_txtLastTime, row.offshelf);
    ShowPart(_pnlFlag, row.flag != 0);
}

void WndForm_Store::SetUpItem(const GameObject& item, const ShopData& row) {
    if (const auto slot = item.GetComponentInChildren<UISlot>()) {
        // Each item gets slot data of its own, which OnClickBuy later reads back from the slot
        // that was clicked.
        const auto data = std::make_shared<SlotData>();
        data->nSlotType = kShopSlotType;
        data->nCount = row.sale_stack;
        slot->SetSlotData(data);
    }
    const auto clicks = item.GetComponentsInChildren<WndClickMethod>();
    // first() must not be asked for more elements than there are, hence the minimum for an item
    // with fewer than two click components.
    for (const auto click : std::span(clicks).first(std::min(clicks.size(), kClicksPerItem)))
        click->InitComponent(this);
}

void WndForm_Store::Describe(Type<WndForm_Store>& type) {
    using Self = WndForm_Store;
    type.Extends<WndForm>()
        .NativeOnly()
        .Field("_pnlBG", &Self::_pnlBG, Native)
        .Field("_pnlStore", &Self::_pnlStore, Native)
        .Field("_pnlTreasure", &Self::_pnlTreasure, Native)
        .Field("_mainBtnPage", &Self::_mainBtnPage, Native)
        .Field("_pnlBtnFilter", &Self::_pnlBtnFilter, Native)
        .Field("_pnlStorePage", &Self::_pnlStorePage, Native)
        .Field("_pnlItemPage", &Self::_pnlItemPage, Native)
        .Field("_ItemSlot", &Self::_ItemSlot, Native)
        .Field("_baseSlot", &Self::_baseSlot, Native)
        .Field("_txtItemName", &Self::_txtItemName, Native)
        .Field("_pnlOriPrice", &Self::_pnlOriPrice, Native)
        .Field("_txtOriPrice", &Self::_txtOriPrice, Native)
        .Field("_pnlLastTime", &Self::_pnlLastTime, Native)
        .Field("_txtLastTime", &Self::_txtLastTime, Native)
        .Field("_txtPrice", &Self::_txtPrice, Native)
        .Field("_pnlFlag", &Self::_pnlFlag, Native)
        .Field("_imgFlag", &Self::_imgFlag, Native)
        .Field("_itemScrollRect", &Self::_itemScrollRect, Native)
        .Method("OnClick", &Self::OnClick, Native)
        .Method("OnPageClick", &Self::OnPageClick, Native)
        .Method("OnClickBuy", &Self::OnClickBuy, Native);
}

}  // namespace kavrix
