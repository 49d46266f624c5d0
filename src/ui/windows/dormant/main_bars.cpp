/*
 * Runs three button bars, of which only the top one reacts to a click. The top bar closes its
 * button groups in V_Create and the trade bar hides itself there, both before the base class takes
 * over; they stay so until setMainUITopActive or setWndformActive is called with true. Each
 * Describe also names the buttons and handlers whose clicks are ignored.
 */
#include "ui/windows/dormant/main_bars.h"

#include "engine/canvas/controls/button.h"
#include "engine/reflect/type.h"
#include "ui/widgets/layout_parts.h"

namespace kavrix {

void WndForm_EventR::Describe(Type<WndForm_EventR>& type) {
    using Self = WndForm_EventR;
    type.Extends<WndForm>()
        .NativeOnly()
        .Field("_btnIconTip", &Self::_btnIconTip, Native)
        .Field("_bntIconOpen", &Self::_bntIconOpen, Native)
        .Field("_btnSupply", &Self::_btnSupply, Native);
    // Three names share one empty member, so a click on any of these buttons finds a handler and
    // changes nothing.
    for (const char* handler : {"OnSupplyClick", "OnIconOpenClick", "OnIconTipClick"}) {
        type.Method(handler, &Self::IgnoreClick, Native);
    }
}

bool WndForm_MainUITop::V_Create(const ArgList& args) {
    setMainUITopActive(false);
    return FindableWndForm::V_Create(args);
}

// Shows or hides the whole bar and leaves its two groups alone, unlike setMainUITopActive.
void WndForm_MainUITop::setWndformActive(bool active) { ShowPart(_MainUITop, active); }

void WndForm_MainUITop::setMainUITopActive(bool active) {
    OpenGroup(_CharacterButtons, active);
    // Opening leaves the option group as it is. Closing takes it along, since it would otherwise
    // stay open without the button that closes it.
    if (!active) OpenGroup(_OptionButtons, false);
}

void WndForm_MainUITop::OnClick(Component* comp, PointerEventData&, Action_Type) {
    // The handle is tested first, so that an unbound option button does not match a null
    // component. Other buttons end here without effect.
    if (_btnOption && _btnOption.get() == comp) OpenGroup(_OptionButtons, !IsGroupOpen(_OptionButtons));
}

void WndForm_MainUITop::Describe(Type<WndForm_MainUITop>& type) {
    using Self = WndForm_MainUITop;
    type.Extends<WndForm>()
        .NativeOnly()
        .Field("_MainUITop", &Self::_MainUITop, Native)
        .Field("_CharacterButtons", &Self::_CharacterButtons, Native)
        .Field("_btnCharacter", &Self::_btnCharacter, Native)
        .Field("_btnEnhance", &Self::_btnEnhance, Native)
        .Field("_btnSoldier", &Self::_btnSoldier, Native)
        .Field("_btnMount", &Self::_btnMount, Native)
        .Field("_btnPalace", &Self::_btnPalace, Native)
        .Field("_btnGroup", &Self::_btnGroup, Native)
        .Field("_btnFriend", &Self::_btnFriend, Native)
        .Field("_btnLeadboard", &Self::_btnLeadboard, Native)
        .Field("_btnOption", &Self::_btnOption, Native)
        .Field("_OptionButtons", &Self::_OptionButtons, Native)
        .Field("_btnPractice", &Self::_btnPractice, Native)
        .Field("_btnSystemSet", &Self::_btnSystemSet, Native)
        .Field("_btnAnnounce", &Self::_btnAnnounce, Native)
        .Field("_btnStronger", &Self::_btnStronger, Native)
        .Field("_btnAutoBattleSet", &Self::_btnAutoBattleSet, Native)
        .Method("OnClick", &Self::OnClick, Native);
}

bool WndForm_MainUITrade::V_Create(const ArgList& args) {
    setWndformActive(false);
    return FindableWndForm::V_Create(args);
}

void WndForm_MainUITrade::setWndformActive(bool active) { ShowPart(_MainUITrade, active); }

void WndForm_MainUITrade::Describe(Type<WndForm_MainUITrade>& type) {
    using Self = WndForm_MainUITrade;
    type.Extends<WndForm>()
        .NativeOnly()
        .Field("_MainUITrade", &Self::_MainUITrade, Native)
        .Field("_btnTrade", &Self::_btnTrade, Native)
        .Field("_btnStrong", &Self::_btnStrong, Native)
        .Field("_btnTalkNPC", &Self::_btnTalkNPC, Native)
        .Method("OnClick", &Self::OnClick, Native);
}

}  // namespace kavrix
