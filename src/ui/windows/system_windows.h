// The three small native windows of the start-up and the game.
#pragma once

#include "ui/windows/findable_wnd_form.h"

namespace kavrix {

// The title screen, with its blinking invitation to touch.
class WndForm_LunchGame : public WndForm {
public:
    WndForm_LunchGame() : WndForm(true) {}

    std::string GetPrefab(WndFormID id, const ArgList&) override { return BuiltInPrefab(id); }
    static void Describe(Type<WndForm_LunchGame>& type);

private:
    bool V_Create(const ArgList& args) override;
    void V_Update(float dTime) override;

    void BtnClick_Login_OffLine(Component*, PointerEventData&, Action_Type);
    void BtnClick_DisableFPS(Component*, PointerEventData&, Action_Type);

    Handle<GameObject> _TouchStart;
    bool bFadeOut = true;
};

// A window that can be found while it is open, and keeps Escape from the windows below it.
template <class Self>
class BackdropWndForm : public FindableWndForm<Self> {
    bool V_ProcessKeyClick(KeyCode key) override { return key == KeyCode::Escape; }
};

class WndForm_Update : public BackdropWndForm<WndForm_Update> {
public:
    std::string GetPrefab(WndFormID id, const ArgList&) override { return BuiltInPrefab(id); }
    static void Describe(Type<WndForm_Update>& type);
};

class WndForm_InGame : public BackdropWndForm<WndForm_InGame> {
public:
    static void Describe(Type<WndForm_InGame>& type);
};

}  // namespace kavrix
