// Every call that the game can make to the account SDK: what reaches the bridge, and what a desktop answers.
#include <set>

#include "desktop/services/desktop_services.h"
#include "engine/base/text.h"
#include "platform/sdk/brevant_platform.h"
#include "platform/sdk/login_mgr.h"
#include "platform/sdk/orvo_tools.h"
#include "platform/sdk/party_track_platform.h"
#include "platform/sdk/permission_manager.h"
#include "platform/services/facebook_platform.h"
#include "platform/services/real_time_voice_platform.h"
#include "recorded_sdk_test.h"

namespace kavrix::test {
namespace {

constexpr const char* kWarning = "warning";

struct Call {
    std::variant<const char*, void (*)()> make;  // Lua, or C++ for what scripts cannot reach
    const char* native;
    const char* desktopAnswer = "";  // part of the event that it fires, or kWarning
};

const Call kCalls[] = {
    {"F.LoginByOneClick()", "LoginMgr.LoginByOneClick()", "DelegateSuccess"},
    {"F.LoginByOneClickV2()", "LoginMgr.LoginByOneClickV2()", "DelegateSuccess"},
    {"F.LoginByPlayerIDWithPassword('000000000', 'abc123')",
     R"(LoginMgr.LoginByPlayerIDWithPassword("000000000", "abc123"))", "DelegateError(41004,1)"},
    {"F.LoginByFacebook()", R"(LoginMgr.LoginByFacebook({"public_profile"}, False))", "NetError(1,-100"},
    {"F.LoginByFacebook({'a', 'b'})", R"(LoginMgr.LoginByFacebook({"a", "b"}, False))", "NetError"},
    {"F.LoginByBrevantFacebook(true)", R"(LoginMgr.LoginByBrevantFacebook({"public_profile"}, True))", "NetError"},
    {"F.LoginByBrevantFacebook({'a'}, true)", R"(LoginMgr.LoginByBrevantFacebook({"a"}, True))", "NetError"},
    {"F.BindByFacebook()", "LoginMgr.BindByFacebook()", "NetError"},
    {"F.BindByBrevantFacebook({'a'}, true)", R"(LoginMgr.BindByBrevantFacebook({"a"}, True))", "NetError"},
    {"F.LoginByVQAccount()", "BrevantPlatform.OpenDevLoginPanel()", "NetError"},
    {"F.RequestSetNickname('n')", "LoginMgr.RequestSetNickname()", kWarning},
    {"F.ClearInfoForLogin()", "LoginMgr.ClearOrvoInfoForLogin()", "ClearUserInfo"},
    {"F.CheckRequestSetNickname('n')", R"(LoginMgr.GetPlayerID() LoginMgr.CheckRequestSetNickname(nil, "n"))",
     "Error(1)"},
    {"F.GetDeviceId() F.GetVQUID() F.GetPassword() F.GetServerUrl() F.GetLoginPasskey() F.GetDSSDownloadURL()",
     "LoginMgr.GetDeviceID() LoginMgr.GetVQUID() LoginMgr.GetOneClickPassword() LoginMgr.GetServiceURL() "
     "LoginMgr.GetPassKey() LoginMgr.GetDSSDownloadURL()"},
    {"F.SetServiceUrl('a') F.SetDSSUploadURL('b') F.SetDSSDownloadURL('c')",
     R"(LoginMgr.SetServiceURL("a") LoginMgr.SetDSSUploadURL("b") LoginMgr.SetDSSDownloadURL("c"))"},
    {"F.SetImagePersonalUploadURL('a') F.SetImageMessageUploadURL('b')",
     R"(LoginMgr.SetImagePersonalUploadURL("a") LoginMgr.SetImageMessageUploadURL("b"))"},
    {[] { LoginMgr::GetNickname("1"), LoginMgr::GetNickname(), LoginMgr::GetAccessToken(), LoginMgr::IsNewAccount(); },
     R"(LoginMgr.GetNickname("1") LoginMgr.Nickname() LoginMgr.GetAccessToken() LoginMgr.IsNewAccount())"},
    {[] { LoginMgr::GetIsBind("1"), LoginMgr::GetIsBindResult(), LoginMgr::GetIsBindPlatform(); },
     R"(LoginMgr.GetIsBind("1") LoginMgr.GetIsBindResult() LoginMgr.GetIsBindPlatform())"},

    {"F.OpenLoginAccountPanel()", "OrvoPlatform.OpenLoginAccountPanel()", "NetError"},
    {"F.UseSystemData(true)", "OrvoPlatform.UseSystemData(True)"},
    {"F.WebBillingTest_SendTradeData()", "OrvoPlatform.WebBillingTest_SendTradeData()", kWarning},
    {"O:RecordStart_SyncLock(5)", "OrvoPlatform.RecordStart_SyncLock(5)", "VoicePermissionDeny"},
    {"O:RecordStart_SyncLock()", "OrvoPlatform.RecordStart_SyncLock()", "VoicePermissionDeny"},
    {"O:RecordStop_SyncLock()", "OrvoPlatform.RecordStop_SyncLock()", kWarning},
    {"O:RecordCancel_SyncLock()", "OrvoPlatform.RecordCancel_SyncLock()"},
    {"O:DownloadAndPlayFile('k')", R"(OrvoPlatform.DownloadAndPlayFile("k"))", "VoicePlayError(k,"},
    {"O:AdjustVolumeShowUI()", "OrvoPlatform.AdjustVolumeShowUI()", kWarning},
    {"O:CloseVolumeUI()", ""},
    {"O:GetMAXVolume() O:GetVolume()", "OrvoPlatform.GetMAXVolume() OrvoPlatform.GetVolume()"},
    {"O:SetVolume(3) O:SetVoiceVolume(4)", "OrvoPlatform.SetVolume(3) OrvoPlatform.SetVoiceVolume(4)", kWarning},
    {"O:SetValue_SystemSetting('k', 'v')", R"(OrvoPlatform.SetValue_SystemSetting("k", "v"))"},
    {"O:OpenModifyPasswordPanel()", "OrvoPlatform.OpenModifyPasswordPanel()", "NetError"},
    {"O:ModifyPassword('a', 'b', 'c')", R"(OrvoPlatform.ModifyOrvoPassword("a", "b", "c"))", "Error(1)"},
    {"O:UploadHeadIcon('s', 'c', 'jpg')", R"(OrvoPlatform.UploadPersonalImage("HeadIcon", "s", "c", 3 bytes))",
     "PersonalUploadFail"},
    {"O:UploadRecentImage('s', 'c', 'jpg')", R"(OrvoPlatform.UploadPersonalImage("RecentImage", "s", "c", 3 bytes))",
     "PersonalUploadFail"},
    {"O:UploadMessageImage('large', 'sm')", "OrvoPlatform.UploadMessageImage(5 bytes, 2 bytes)", "MessageUploadFail"},

    {"F.BindEmailAccount('a', 'p')", R"(MobileMailPlatform.BindEmailAccount("a", "p"))", "OnError"},
    {"F.CreateEmailAccount('a', 'p')", R"(MobileMailPlatform.CreateEmailAccount("a", "p"))", "OnError(CreateAccount"},
    {"F.LoginEmailAccount('a', 'p')", R"(MobileMailPlatform.LoginEmailAccount("a", "p"))", "OnError(Login,-6,"},
    {"F.ForgotEmailAccountPassword('a')", R"(MobileMailPlatform.ForgotEmailAccountPassword("a"))", "OnError(Forgot"},
    {"F.SetMobileMailAccount('a@bb.tw')", R"(MobileMailPlatform.SetMobileMailAccount("a@bb.tw"))", kWarning},
    {"F.IsBindEmail() F.GetMobileMailAccount()",
     "MobileMailPlatform.IsBindEmail() MobileMailPlatform.GetMobileMailAccount()"},
    {"F.OpenLoginPanel() F.OpenCreatePanel() F.OpenModifyPanel() F.OpenForgotPanel()",
     "MobileMailPlatform.OpenLoginPanel() MobileMailPlatform.OpenCreatePanel() MobileMailPlatform.OpenModifyPanel() "
     "MobileMailPlatform.OpenForgotPanel()",
     "OnError(ModifyPassword"},
    {"T:GetTelephoneVerifyStatus()", "TelephoneVerifyPlatform.GetTelephoneVerifyStatus()"},
    {"T:StartTelephoneBind('0912345678')", R"(TelephoneVerifyPlatform.StartTelephoneBind("0912345678"))"},

    {"G:InitGoogleIAB('key')", R"(GooglePlatform.InitGoogleIAB("key"))", "InitFailed"},
    {"G:DoPurchase('1')", R"(GooglePlatform.DoPurchase("1"))", "PurchaseFailed"},
    {"G:DoPurchaseMultiChar('1', 's', 'c')", R"(GooglePlatform.DoPurchaseMultiChar("1", "s", "c"))", "PurchaseFailed"},
    {"G:RequestVQOrderListMultiChar('s', 'c')", R"(GooglePlatform.RequestVQOrderListMultiChar("s", "c"))"},
    {[] { BrevantPlatform::Instance().RequestVQOrderList(); }, "GooglePlatform.RequestVQOrderList()"},
    {"G:InitGooglePlayApi()", "GooglePlatform.InitGooglePlayApi()", "ConnectionSuspended"},
    {"G:ConsumeAllForTest() G:ShowArchievemet()", "GooglePlatform.ConsumeAllForTest() GooglePlatform.ShowArchievemet()",
     kWarning},
    {"G:UnlockAchievement('a', true)", R"(GooglePlatform.UnlockAchievement("a", True))", kWarning},
    {"G:IncrementAchievements('a', 2)", R"(GooglePlatform.IncrementAchievements("a", 2))", kWarning},
    {"G:Notify('i', 1, 't', 'm', 9e12)", R"(GooglePlatform.Notify("i", 1, "t", "m", 9000000000000L))"},
    {"G:NotifyWithURL('i', 1, 't', 'm', 9e12, 'u')",
     R"(GooglePlatform.NotifyWithURL("i", 1, "t", "m", 9000000000000L, "u"))"},
    {"G:NotifyWithImage('i', 1, 't', 'm', 9e12, ('x'):rep(2097152))",
     R"(GooglePlatform.NotifyWithImage("i", 1, "t", "m", 9000000000000L, 2097152 bytes))"},
    {"G:NotifyWithImage('i', 1, 't', 'm', 9e12, ('x'):rep(2097153))", ""},
    {"G:CancelNotify(1) G:CancelAllNotify()", "GooglePlatform.CancelNotify(1) GooglePlatform.CancelAllNotify()"},
    {"IOSPlatform.Instance:DoPurchase('1') IOSPlatform.Instance:SetAchievement('a', 5, true)", ""},

    {"B.Sharer('t', 'l', 'p', 'd')", R"(FacebookPlatform.Sharer("t", "l", "p", "d"))", "OnError(Sharer"},
    {"B.Sharer('t', 'l', 'p', 'd', true)", R"(FacebookPlatform.Sharer("t", "l", "p", "d", True))", "OnError(Sharer"},
    {"B.SharePhoto('png', false)", "FacebookPlatform.SharePhoto(3 bytes, False)", "OnError(SharePhoto"},
    {"B.PostMessage('m', 'l', 'p', 'd', 'n', 'c')", R"(FacebookPlatform.PostMessage("m", "l", "p", "d", "n", "c"))",
     "OnError(PostMessage"},
    {"B.PostPhoto('a', 'png', 'm')", R"(FacebookPlatform.PostPhoto("a", 3 bytes, "m"))", "OnError(PostPhoto"},
    {"B.RequestFriendList()", "FacebookPlatform.RequestFriendList()", "OnError(FriendList"},
    {"assert(B.GetFriendList().Length == 0) B.GetFriendName('u') B.IsBindFacebook()",
     R"(FacebookPlatform.GetFriendList() FacebookPlatform.GetFriendName("u") FacebookPlatform.IsBindFacebook())"},
    {"B.SendGameRequest('t', 'm', true)", R"(FacebookPlatform.SendGameRequest("t", "m", True))", "OnError(Send_Game"},
    {"B.SetLoginFacebookAppName('a') B.SetGameFacebookAppName('b')",
     R"(FacebookPlatform.SetLoginFacebookAppName("a") FacebookPlatform.SetGameFacebookAppName("b"))"},
    {"B.LogEvent('e')", R"(FacebookPlatform.LogEvent("e", "", ""))"},
    {"B.LogEvent('e', 1.5)", R"(FacebookPlatform.LogEvent("e", "1.5", ""))"},
    {"B.LogEvent('e', {})", R"(FacebookPlatform.LogEvent("e", "", "{}"))"},
    {"B.LogEvent('e', 2, {level = 5})", R"(FacebookPlatform.LogEvent("e", "2", "{"level":5}"))"},
    {[] { FacebookPlatform::AppInvite("l", "p"); }, R"(FacebookPlatform.AppInvite("l", "p"))", "OnError(AppInvite"},
    {[] { FacebookPlatform::GameRequest("m"); }, R"(FacebookPlatform.GameRequest("m"))", "OnError"},
    {&FacebookPlatform::GetGameRequestList, "FacebookPlatform.GetGameRequestList()", "OnError(Send_Request_Data"},
    {[] { FacebookPlatform::DeleteGameRequest("r"); }, R"(FacebookPlatform.DeleteGameRequest("r"))", "OnError(Delete"},
    {[] { TwitterPlatform::Compose("m", "p"); }, R"(TwitterPlatform.Compose("m", "p"))", "OnError(Compose"},
    {[] { TwitterPlatform::Logout(), FacebookPlatform::LogOut(); },
     "TwitterPlatform.LogOut() FacebookPlatform.LogOut()"},
    {[] { InstagramPlatform::SharePhoto("p"); }, R"(InstagramPlatform.SharePhoto("p"))", "OnError(SharePhoto"},

    {[] { RealTimeVoicePlatform::Instance().GetHostInfo("7"); }, R"(RealTimeVoicePlatform.CheckHostInfo("7"))",
     "Updated"},
    {[] { RealTimeVoicePlatform::Instance().SyncAllHostInfo(); }, "RealTimeVoicePlatform.SyncAllHostInfo()", "Done"},
    {[] { RealTimeVoicePlatform::Instance().DeleteRecentImage("k"); },
     R"(RealTimeVoicePlatform.DeleteRecentImage("k"))", "DeleteRecentImageFail"},
    {[] { BrevantPlatform::Instance().StartVQWeb("n", "12", "3", "l", "t", "c"); },
     R"(BrevantPlatform.StartVQWeb("n", "12", "3", "l", "t", "c"))", kWarning},
    {"BaseProcLua.StartWebView('n', 12, 3, 'l', 't', 'c')",
     R"(BrevantPlatform.StartVQWeb("n", "12", "3", "l", "t", "c"))", kWarning},
    {[] { BrevantPlatform::Instance().StartWebBilling("n", "12", "l", "t"); },
     R"(BrevantPlatform.StartWebBilling("n", "12", "l", "t"))", kWarning},
    {[] { BrevantPlatform::Instance().OpenMainFrame(); }, "BrevantPlatform.UnityFC_OpenMainFrame()", kWarning},
    {[] { PartyTrackPlatform::Instance().SetPartyTrackSetting(5, "k"); },
     R"(PartyTrackPlatform.SetPartyTrackSetting(5, "k"))"},
    {[] { PartyTrackPlatform::Instance().Start(), PartyTrackPlatform::Instance().SendEvent(7); },
     R"(PartyTrackPlatform.StartPartyTrack() PartyTrackPlatform.SendEvent("7"))", kWarning},
    {[] { OrvoTools::ShowProgress("m"), OrvoTools::DismissProgress(); },
     R"(WaitProgress.SetProgressMessage("m") WaitProgress.ShowProgress() WaitProgress.DismissProgress())"},
    {[] { OrvoTools::CheckNetworkConnection(), OrvoTools::GetNetworkType(); },
     "VqTools.CheckNetworkConnection() VqTools.GetNetworkType()"},
    {[] { PermissionManager::Instance().OpenPermissionSetting(); }, "PermissionManager.OpenPermissionSetting()",
     kWarning},
};

class SdkCalls : public SdkTest {
protected:
    void Make(const Call& call) {
        if (const auto* function = std::get_if<void (*)()>(&call.make)) return (*function)();
        Lua(std::string("local F, B, O, G, T = OrvoFunction, FacebookPlatform, OrvoPlatform.Instance, "
                        "GooglePlatform.Instance, TelephoneVerifyPlatform.Instance; ") +
            std::get<const char*>(call.make));
    }
};

TEST_F(SdkCalls, ReachTheBridgeWithTheirClassMethodAndArguments) {
    auto& native = NativeRecorder::Install();
    StartSdk();
    native.TakeCalls();
    for (const Call& call : kCalls) {
        Make(call);
        EXPECT_EQ(Join(native.TakeCalls(), " "), call.native);
    }

    std::set<std::string> classes;
    for (const NativeCall& call : native.calls()) classes.insert(call.className);
    // The table above names classes without their packages.
    const std::set<std::string> expected{"com.brevant.orvo.core.LoginMgr",
                                         "com.brevant.orvo.core.common.PermissionManager",
                                         "com.brevant.orvo.core.common.utils.VqTools",
                                         "com.brevant.orvo.core.common.utils.WaitProgress",
                                         "com.brevant.orvo.platform.BrevantPlatform",
                                         "com.brevant.orvo.platform.FacebookPlatform",
                                         "com.brevant.orvo.platform.GooglePlatform",
                                         "com.brevant.orvo.platform.InstagramPlatform",
                                         "com.brevant.orvo.platform.MobileMailPlatform",
                                         "com.brevant.orvo.platform.OrvoPlatform",
                                         "com.brevant.orvo.platform.PartyTrackPlatform",
                                         "com.brevant.orvo.platform.RealTimeVoicePlatform",
                                         "com.brevant.orvo.platform.TelephoneVerifyPlatform",
                                         "com.brevant.orvo.platform.TwitterPlatform",
                                         "com.brevant.orvo.unity.UnityPlugin",
                                         "com.kavrix.engine.Player"};
    EXPECT_EQ(classes, expected);
    for (const NativeCall& call : native.calls()) {
        const bool hasObject = call.className == "com.brevant.orvo.core.LoginMgr" ||
                               call.className == "com.brevant.orvo.core.common.PermissionManager" ||
                               call.className == "com.brevant.orvo.core.common.utils.WaitProgress" ||
                               call.className == "com.brevant.orvo.platform.TelephoneVerifyPlatform";
        const bool isStatic = call.member == "Instance" || call.member == "new" || call.member == "Nickname";
        EXPECT_EQ(call.self.IsNil(), !hasObject || isStatic) << call.className << "." << call.member;
    }
}

TEST_F(SdkCalls, AreAnsweredByTheDesktopInTheNextFrame) {
    InstallDesktopServices();
    StartSdk();
    for (const Call& call : kCalls) {
        SCOPED_TRACE(call.native);
        const std::size_t warnings = Logged(LogType::Warning).size();
        Make(call);
        EXPECT_THAT(TakeEvents(), IsEmpty());
        RunFrames();
        std::string answer = Join(TakeEvents(), " ");
        if (Logged(LogType::Warning).size() > warnings) answer += kWarning;
        EXPECT_THAT(answer, HasSubstr(call.desktopAnswer));
        EXPECT_EQ(answer.empty(), !*call.desktopAnswer) << answer;
    }
}

TEST_F(SdkCalls, DoNothingWhereTheNativeObjectsAreMissing) {
    auto& native = NativeRecorder::Install();
    native.Answer("PermissionManager.Instance", nullptr);
    Application::settings().platform = RuntimePlatform::IPhonePlayer;
    LoginMgr::LoginByOneClick();
    OrvoTools::SafeToast("hello");
    EXPECT_EQ(LoginMgr::GetPlayerID(), std::nullopt);
    EXPECT_EQ(OrvoTools::GetNetworkType(), std::nullopt);
    EXPECT_FALSE(PermissionManager::Instance().CheckPermission("any"));
    EXPECT_THAT(native.TakeCalls(), IsEmpty());
    EXPECT_THAT(Logged(), ElementsAre("Initialize Failed!!"));
}

}  // namespace
}  // namespace kavrix::test
