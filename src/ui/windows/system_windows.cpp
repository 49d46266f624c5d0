/*
 * Implements the title screen and describes two windows that have no parts of their own to bind.
 * The title screen fades its label in and out each frame, and its buttons start the update process
 * or toggle the development window.
 */
#include "ui/windows/system_windows.h"

#include "app/process/proc_manager.h"
#include "core/vq_debug.h"
#include "engine/canvas/canvas_group.h"
#include "engine/reflect/type.h"
#include "ui/framework/wnd_form_hooks.h"

namespace kavrix {

bool WndForm_LunchGame::V_Create(const ArgList&) {
    VQDebug::Log("Enter WndForm_LunchGame V_Create");
    bFadeOut = true;
    return true;
}

void WndForm_LunchGame::V_Update(float dTime) {
    const auto label = _TouchStart && _TouchStart->activeSelf() ? _TouchStart->GetComponent<CanvasGroup>() : nullptr;
    if (!label) return;
    // The alpha changes by the seconds passed, so a full fade takes one second.
    label->SetAlpha(label->alpha() + (bFadeOut ? -dTime : dTime));
    // The direction turns at exactly 0 or 1, which relies on SetAlpha keeping the value within
    // that range.
    if (label->alpha() == (bFadeOut ? 0 : 1)) bFadeOut = !bFadeOut;
}

void WndForm_LunchGame::BtnClick_Login_OffLine(Component*, PointerEventData&, Action_Type) {
    VQDebug::Log("BtnClick_Login_OffLine");
    // Leaving the title is a change of process; without a process manager the click is only
    // logged.
    if (const auto processes = GameProcMgr::Instance()) processes->SwitchProc(EProcID::ProcessUpdate, false);
}

void WndForm_LunchGame::BtnClick_DisableFPS(Component*, PointerEventData&, Action_Type) {
    VQDebug::Log("BtnClick_DisableFPS");
    WndFormHooks::Instance().toggleDevelopWnd();
}

void WndForm_LunchGame::Describe(Type<WndForm_LunchGame>& type) {
    type.Extends<WndForm>()
        .NativeOnly()
        .Field("_TouchStart", &WndForm_LunchGame::_TouchStart, Native)
        .Method("BtnClick_Login_OffLine", &WndForm_LunchGame::BtnClick_Login_OffLine, Native)
        .Method("BtnClick_DisableFPS", &WndForm_LunchGame::BtnClick_DisableFPS, Native);
}

void WndForm_Update::Describe(Type<WndForm_Update>& type) { type.Extends<WndForm>().NativeOnly(); }

void WndForm_InGame::Describe(Type<WndForm_InGame>& type) { type.Extends<WndForm>().NativeOnly(); }

}  // namespace kavrix
