/*
 * Translates a window id into its name by using the id as an index into a constant table, which
 * therefore has to follow the order of the enum.
 */
#include "ui/framework/wnd_form_id.h"

#include <iterator>

namespace kavrix {
namespace {

// Position is the only link between an entry and its id: WndForm_InGame is 5 in the enum, and its
// name stands at index 5. A new id needs its name at the same place here, since a shift by one
// would give the later ids a neighbour's name, under which AutoRegist would find the wrong class.
// Index 0 is the empty name of Null.
constexpr std::string_view kNames[] = {"",
                                       "WndForm_LunchGame",
                                       "WndForm_Update",
                                       "WndForm_LoginGame",
                                       "WndForm_CreateChar",
                                       "WndForm_InGame",
                                       "WndForm_SkillButtons",
                                       "WndForm_TouchPad",
                                       "WndForm_TestPanel",
                                       "WndForm_DevelopWnd",
                                       "WndForm_Bag",
                                       "WndForm_MainUIChar",
                                       "WndForm_MainActivity",
                                       "WndForm_MainUIQuest",
                                       "WndForm_MainUIDown",
                                       "WndForm_MainMinimap",
                                       "WndForm_MainUITop",
                                       "WndForm_MainUIExpBar",
                                       "WndForm_MainUITrade",
                                       "WndForm_NormalMap",
                                       "WndForm_ChatRoom",
                                       "WndForm_ScreenTouch",
                                       "WndForm_OperationTip",
                                       "WndForm_PerformanceEditor",
                                       "WndForm_Quest",
                                       "WndForm_ScrollingText",
                                       "WndForm_PopEQ",
                                       "WndForm_EventR",
                                       "WndForm_Enhance",
                                       "WndForm_CheckWnd",
                                       "WndForm_HeadNames",
                                       "WndForm_Values",
                                       "WndForm_NPCTalk",
                                       "WndForm_QuestTalk",
                                       "WndForm_LoadingScreen",
                                       "WndForm_Friend",
                                       "WndForm_Store",
                                       "WndForm_InstanceEntrance",
                                       "WndForm_InstanceComplete",
                                       "WndForm_COC",
                                       "WndForm_BorderTeleport",
                                       "WndForm_TransportQuestCarMain",
                                       "WndForm_TransportQuestCarScreen",
                                       "WndForm_PopMessage",
                                       "WndForm_Combine",
                                       "WndForm_CompareTexture"};
// WndForm_CompareTexture is the last id, 45, so the table must hold 46 names. This catches a
// missing or surplus entry but not two that are swapped, and it has to name the new last id when
// one is added at the end.
static_assert(std::size(kNames) == EWndFormID::WndForm_CompareTexture + 1);

}  // namespace

// The bound is tested before the read: 45 gives the last name, 46 an empty one. The view points at
// a literal, so callers may keep it.
std::string_view EWndFormIDMapping::GetWndFormString(WndFormID id) { return id < std::size(kNames) ? kNames[id] : ""; }

}  // namespace kavrix
