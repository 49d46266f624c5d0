// The shop: a treasure tab, and a tab for each group of the shop table with six items to a page. A group's pages are
// built when it is first shown.
#pragma once

#include <array>

#include "ui/windows/findable_wnd_form.h"

namespace kavrix {

class Image;
class Text;
class Toggle;
class UISlot;
class VQScrollRectSnap;
struct ShopData;

class WndForm_Store : public FindableWndForm<WndForm_Store> {
public:
    static constexpr size_t _PageNumber = 6;

    // OtherAction1 is the treasure tab; the next five are the groups 1 to 5.
    void SwitchPage(Action_Type action);
    Action_Type CurrentPage() const { return _currentPage; }
    // The groups are 1 recommended, 2 options, 3 jewels, 4 enhancement, 5 VIP and 6 activities, which has no tab.
    void FilterGroup(int number);
    void setWndformActive(bool active);

    static void Describe(Type<WndForm_Store>& type);

private:
    static constexpr int kGroupCount = 6;

    struct Group {
        std::vector<std::shared_ptr<ShopData>> rows;
        std::vector<Handle<GameObject>> pages;
        bool visited = false;
    };

    bool V_Create(const ArgList& args) override;

    void OnClick(Component*, PointerEventData&, Action_Type action);
    void OnPageClick(Component*, PointerEventData&, Action_Type action) { SwitchPage(action); }
    void OnClickBuy(Component* comp, PointerEventData&, Action_Type);

    static void ShowPanel(Handle<GameObject> panel, Handle<GameObject> other);
    void BuildPages(Group& group);
    void FillTemplate(const ShopData& row) const;
    void SetUpItem(const GameObject& item, const ShopData& row);

    Handle<GameObject> _pnlBG, _pnlStore, _pnlTreasure, _mainBtnPage, _pnlBtnFilter, _pnlStorePage, _pnlItemPage;
    Handle<VQScrollRectSnap> _itemScrollRect;
    std::vector<Handle<Toggle>> _FilterPage;

    // The template of an item, and its parts.
    Handle<GameObject> _ItemSlot;
    Handle<UISlot> _baseSlot;
    Handle<GameObject> _pnlOriPrice, _pnlLastTime, _pnlFlag;
    Handle<Text> _txtItemName, _txtOriPrice, _txtLastTime, _txtPrice;
    Handle<Image> _imgFlag;

    std::array<Group, kGroupCount> _groups;
    Action_Type _currentPage = Action_Type::None;
};

}  // namespace kavrix
