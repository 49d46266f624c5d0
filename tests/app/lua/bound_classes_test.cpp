/*
 * Evaluates a fixed list of dotted paths in the game's Lua state and expects a table at the end of
 * each. The list is grouped by area and kept by hand, with formatting switched off to preserve the
 * groups, so a newly bound class is not covered until its path is added. The fixture is GameTest
 * under another name, which gives the suite its title and adds no setup. What the tables contain
 * is not looked at: a class that lost a method would still pass here.
 */
#include "engine/base/format.h"
#include "support/game/game_test.h"

namespace kavrix::test {
namespace {

// Published content relies on these paths, so none may be renamed, moved or left unregistered.
// clang-format off
constexpr const char* kPaths[] = {
    // Shell and processes.
    "BaseProcLua", "CBaseProc", "CProcManager", "GameProcMgr", "EProcID", "ConfigMgr", "ConfigVar", "GameSettings",
    "LuaManager", "Util",
    // Network.
    "Game.Core.KX9Net.NetAgent", "Game.Core.KX9Net.FlashRequestBase", "Game.Core.KX9Net.FlashRequestWithStr",
    "Game.Core.KX9Net.FlashResponseBase", "Game.Core.KX9Net.NetReceiverBase", "NetReceiverLua",
    "Game.Core.KX9Net.ServerBitArray",
    // Content and design data.
    "ResMgr", "ResMgr.NpcPartObjData", "ResourcesPath", "SceneMgrNewVer", "PoolMgr", "IconTextureMgr", "GameData",
    "Game.Core.Form.DesignDataItem", "DesignDataLua", "Game.Core.Form.DesignDataManager", "DesignItemLua",
    "DesignLuaTable", "AudioGameData", "CharBaseGameData", "DropData", "HunterGameData", "HunterSetingGameData",
    "NPCTalkGameData", "PicDefGameData", "StaticModelDef",
    // Windows and widgets.
    "WndForm", "WndForm_Lua", "WndForm_LoadingScreen", "WndRoot", "ProxyWndForm", "IWndComponent", "WndClickMethod",
    "WndPressMethod", "WndParticle", "WndPrefab", "WndPrefab2", "WndSprite", "WndSubProperty",
    "WndSubProperty.PropertyDecl", "SlotData", "UISlot", "UICurrency", "UIDigital", "UIFriendInfo", "UIHunterItem",
    "UIQuestItem", "UIImagePicker", "UIImagePickerController", "UIMove", "ItemAnimation", "CurtainController",
    "InfiniteScroll", "InfiniteHorizontalScroll", "InfiniteVerticalScroll", "VQScrollRectSnap",
    "VQScrollRectSnapWithSocket", "ZVK_Image", "Action_Type",
    // World.
    "MapManager", "PathFindEngine", "PathFindEngine.PathFindState", "PathFindEngine.PathTileData",
    "PathFindEngine_AStar", "PathFindEngine_AStarAsync", "PathFindEngine_NavigationPointAsync", "NavigationPointData",
    "CameraControl", "ThirdPersonCamera", "TileLayerInScene", "MPMBaseObj", "VQARKit.VQARKitLuaHelper",
    // Characters, presentation and audio.
    "ChaAvatar", "AvatarID", "CachedHPData", "EffectLuaHelper", "PerformanceDrawSphere",
    "Performance.PerformanceManager", "Performance.PerformanceAssetBase", "Performance.PerformanceAssetLeaf",
    "Performance.PerformanceAssetComposite", "Performance.PerformanceAssetRoot", "Performance.PerformanceAssetAction",
    "Performance.PerformanceAssetBeHit", "Performance.PerformanceAssetBullet",
    "Performance.PerformanceAssetCameraShake", "Performance.PerformanceAssetCast", "Performance.PerformanceAssetDecal",
    "Performance.PerformanceAssetEffect", "Performance.PerformanceAssetFire", "Performance.PerformanceAssetGroup",
    "Performance.PerformanceAssetHide", "Performance.PerformanceAssetHideWeapon", "Performance.PerformanceAssetHit",
    "Performance.PerformanceAssetMove", "Performance.PerformanceAssetSound", "Performance.PerformanceAssetSpecialHit",
    "Performance.PerformanceAssetTrace", "Performance.HPType", "Performance.PartType", "Performance.PerformanceType",
    "Performance.RotationType", "Performance.TargetType", "Performance.TriggerType", "MusicProxy", "SoundProxy",
    "VoiceProxy",
    // Platform services and tools.
    "OrvoSDK.OrvoFunction", "OrvoSDK.Platform.OrvoPlatform", "OrvoSDK.Platform.FacebookPlatform",
    "OrvoSDK.Platform.GooglePlatform", "OrvoSDK.Platform.IOSPlatform", "OrvoSDK.Platform.TelephoneVerifyPlatform",
    "GCloudVoice_RealTime_Mgr",
    // Of the engine.
    "Engine.Object", "Engine.GameObject", "Engine.Component", "Engine.Behaviour", "Engine.Transform", "Engine.Camera",
    "Engine.Light", "Engine.Renderer", "Engine.Material", "Engine.Shader", "Engine.Texture", "Engine.Sprite",
    "Engine.Animation", "Engine.Animator", "Engine.ParticleSystem", "Engine.Collider", "Engine.Physics", "Engine.Input",
    "Engine.KeyCode", "Engine.Time", "Engine.Screen", "Engine.Application", "Engine.QualitySettings",
    "Engine.RenderSettings", "Engine.Resources", "Engine.AssetBundle", "Engine.Download", "Engine.Canvas",
    "Engine.Button", "Engine.PointerEventData", "Engine.HyperText", "Engine.TypewriterEffect", "Engine.TweenAlpha",
    "Engine.TweenPosition", "Engine.TweenScale", "Engine.MeshAnimator", "Engine.MeshAnimation", "Engine.Debug",
};
// clang-format on

using BoundClasses = GameTest;

// A path is reached step by step, so "Game.Core.KX9Net.NetAgent" also needs Game, Core and KX9Net
// to be there. If the last name is missing, type answers "nil" and the comparison fails; if an
// earlier one is missing, indexing nil is already an error in Lua. Nested entries such as
// "PathFindEngine.PathTileData" demand that the outer class keeps serving as the holder of the
// inner one. Enumerations like EProcID are held to the same rule as classes, so binding either as
// userdata would fail.
TEST_F(BoundClasses, AreAllReachedByTheirPaths) {
    // The path is pasted in as code, not as a quoted string, giving for example "return
    // type(ResMgr.NpcPartObjData)", so an entry must be a valid Lua expression. EXPECT lets the
    // loop go on after a failure, and the streamed path names the entry, so one run can list
    // several broken paths.
    for (const char* path : kPaths) EXPECT_EQ(Lua(Format("return type({0})", path)).text(), "table") << path;
}

}  // namespace
}  // namespace kavrix::test
