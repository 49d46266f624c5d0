/*
 * Adds the window classes to the type registry in one chain, each under a string that equals its
 * class name. The templates need the full class definitions, hence the includes, and a further
 * class takes an include and an entry here.
 */
#include "ui/windows/dormant/dormant_window_types.h"

#include "engine/reflect/type.h"
#include "ui/windows/dormant/main_bars.h"
#include "ui/windows/dormant/notice_windows.h"
#include "ui/windows/dormant/waiting_windows.h"
#include "ui/windows/dormant/wnd_form_chat_room.h"
#include "ui/windows/dormant/wnd_form_msg_box.h"
#include "ui/windows/dormant/wnd_form_store.h"

namespace kavrix {

void RegisterDormantWindowTypes(TypeRegistry& types) {
    types.Add<WndForm_BlackScreen>("WndForm_BlackScreen")
        .Add<WndForm_Loading_Long>("WndForm_Loading_Long")
        .Add<WndForm_Loading_Short>("WndForm_Loading_Short")
        .Add<WndForm_EventR>("WndForm_EventR")
        .Add<WndForm_MainUITop>("WndForm_MainUITop")
        .Add<WndForm_MainUITrade>("WndForm_MainUITrade")
        .Add<WndForm_PopEQ>("WndForm_PopEQ")
        .Add<WndForm_PopMessage>("WndForm_PopMessage")
        .Add<WndForm_ScrollingText>("WndForm_ScrollingText")
        .Add<WndForm_MsgBox>("WndForm_MsgBox")
        .Add<WndForm_Store>("WndForm_Store")
        .Add<WndForm_ChatRoom>("WndForm_ChatRoom");
}

}  // namespace kavrix
