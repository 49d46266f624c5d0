/*
 * Registers four window classes under their own names, so that the type registry can find each by
 * its name.
 */
#include "ui/windows/window_types.h"

#include "engine/reflect/type.h"
#include "ui/windows/system_windows.h"
#include "ui/windows/wnd_form_loading_screen.h"

namespace kavrix {

void RegisterWindowTypes(TypeRegistry& types) {
    types.Add<WndForm_LoadingScreen>("WndForm_LoadingScreen")
        .Add<WndForm_LunchGame>("WndForm_LunchGame")
        .Add<WndForm_Update>("WndForm_Update")
        .Add<WndForm_InGame>("WndForm_InGame");
}

}  // namespace kavrix
