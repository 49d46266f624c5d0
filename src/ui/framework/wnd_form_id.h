// The ids by which windows are opened. An id's name is also the name of the window's class or Lua module, and of its
// layout. Ids travel as plain numbers, because the scripts have more of them than are listed here.
#pragma once

#include <cstdint>
#include <string_view>

namespace kavrix {

using WndFormID = std::uint32_t;

struct EWndFormID {
    enum : WndFormID {
        Null,
        WndForm_LunchGame,
        WndForm_Update,
        WndForm_LoginGame,
        WndForm_CreateChar,
        WndForm_InGame,
        WndForm_SkillButtons,
        WndForm_TouchPad,
        WndForm_TestPanel,
        WndForm_DevelopWnd,
        WndForm_Bag,
        WndForm_MainUIChar,
        WndForm_MainActivity,
        WndForm_MainUIQuest,
        WndForm_MainUIDown,
        WndForm_MainMinimap,
        WndForm_MainUITop,
        WndForm_MainUIExpBar,
        WndForm_MainUITrade,
        WndForm_NormalMap,
        WndForm_ChatRoom,
        WndForm_ScreenTouch,
        WndForm_OperationTip,
        WndForm_PerformanceEditor,
        WndForm_Quest,
        WndForm_ScrollingText,
        WndForm_PopEQ,
        WndForm_EventR,
        WndForm_Enhance,
        WndForm_CheckWnd,
        WndForm_HeadNames,
        WndForm_Values,
        WndForm_NPCTalk,
        WndForm_QuestTalk,
        WndForm_LoadingScreen,
        WndForm_Friend,
        WndForm_Store,
        WndForm_InstanceEntrance,
        WndForm_InstanceComplete,
        WndForm_COC,
        WndForm_BorderTeleport,
        WndForm_TransportQuestCarMain,
        WndForm_TransportQuestCarScreen,
        WndForm_PopMessage,
        WndForm_Combine,
        WndForm_CompareTexture,
    };
};

class EWndFormIDMapping {
public:
    // Empty for 0 and for an id that is not listed.
    static std::string_view GetWndFormString(WndFormID id);
};

}  // namespace kavrix
