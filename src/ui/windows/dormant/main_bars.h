// The button bars around the game's picture. Their layouts bind every button, though few of them do anything.
#pragma once

#include "ui/windows/findable_wnd_form.h"

namespace kavrix {

class Button;

class WndForm_EventR : public FindableWndForm<WndForm_EventR> {
public:
    static void Describe(Type<WndForm_EventR>& type);

private:
    void IgnoreClick(Component*, PointerEventData&, Action_Type) {}

    Handle<Button> _btnIconTip, _bntIconOpen, _btnSupply;
};

// Two groups of buttons; the option button of the first opens and closes the second.
class WndForm_MainUITop : public FindableWndForm<WndForm_MainUITop> {
public:
    void setWndformActive(bool active);
    // Opens the first group, or closes both.
    void setMainUITopActive(bool active);

    static void Describe(Type<WndForm_MainUITop>& type);

private:
    bool V_Create(const ArgList& args) override;
    void OnClick(Component* comp, PointerEventData&, Action_Type);

    Handle<GameObject> _MainUITop;
    Handle<GameObject> _CharacterButtons;
    Handle<Button> _btnCharacter, _btnEnhance, _btnSoldier, _btnMount, _btnPalace, _btnGroup, _btnFriend;
    Handle<Button> _btnLeadboard, _btnOption;
    Handle<GameObject> _OptionButtons;
    Handle<Button> _btnPractice, _btnSystemSet, _btnAnnounce, _btnStronger, _btnAutoBattleSet;
};

class WndForm_MainUITrade : public FindableWndForm<WndForm_MainUITrade> {
public:
    void setWndformActive(bool active);

    static void Describe(Type<WndForm_MainUITrade>& type);

private:
    bool V_Create(const ArgList& args) override;
    void OnClick(Component*, PointerEventData&, Action_Type) {}

    Handle<GameObject> _MainUITrade;
    Handle<Button> _btnTrade, _btnStrong, _btnTalkNPC;
};

}  // namespace kavrix
