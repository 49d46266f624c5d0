/*
 * Opens the title window on the default layer when the process is entered, and holds on to it
 * until V_Destroy.
 */
#include "app/shell/process_lunch_game.h"

#include "app/shell/scene_entry.h"
#include "engine/reflect/type.h"
#include "ui/framework/proxy_wnd_form.h"
#include "ui/framework/wnd_form.h"

namespace kavrix {

bool ProcessLunchGame::V_Enter(const ArgList& args) {
    Main::LoadLoadingScreens();
    _Wnd = GuiLayers::Get(EGuiLayer::Layer_Default).CreateWndForm(EWndFormID::WndForm_LunchGame, args);
    Main::CreateDevelopWnd();
    return true;
}

void ProcessLunchGame::V_Destroy() {
    // The member is emptied before the window is told to go, so a second call does nothing.
    if (const auto title = std::exchange(_Wnd, nullptr)) title->PostDestroy();
}

void ProcessLunchGame::Describe(Type<ProcessLunchGame>& type) { type.Extends<CBaseProc>().NativeOnly(); }

}  // namespace kavrix
