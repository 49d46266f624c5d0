/*
 * Follows events from the native side and the device services through to the functions of the
 * running script process. SDK lines enter by the same named scene object and method that the
 * native side uses, and the script function each one reaches is read from the heard list. Other
 * cases raise the events of the services directly, or let desktop services answer in place of a
 * phone. Substitutes are put in place before StartToLuaProcess, because the start already uses
 * them.
 */
#include "app/shell/scene_entry.h"
#include "desktop/services/desktop_services.h"
#include "engine/base/service.h"
#include "engine/device/attribution.h"
#include "engine/device/native_messages.h"
#include "engine/device/push_messaging.h"
#include "engine/render/image_picker.h"
#include "platform/orvo.h"
#include "platform/sdk/orvo_platform.h"
#include "platform/services/apps_flyer_tracker_callbacks.h"
#include "platform/services/gcloud_voice.h"
#include "support/game/shell_test.h"
#include "support/native_recorder.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

class PlatformWiringTest : public ShellTest {
protected:
    // The way that the native side takes: by the names of the scene object and its method, between frames.
    void Deliver(const char* line) {
        // Goes through the names, not through a direct call, so a renamed object or method would
        // show up here.
        NativeMessages::Send(Orvo::kObjectName, Orvo::kReceiverMethod, line);
        RunFrames();
    }
};

// A line is a group number, a message number and a text of arguments, parted by @@@, with ###
// between the arguments. "1@@@3@@@2###-1" is message 3 of group 1 with the list {2,-1}. Messages
// that report an outcome choose the function by their first argument: "7@@@2@@@1" is a success and
// "7@@@2@@@0" a failure. An empty text means that no script function is called, as for a gold
// request of 0.
constexpr std::pair<const char*, const char*> kLines[] = {
    {"1@@@0@@@a###b", "doMsgProcessTest(self,{a,b})"},
    {"1@@@1", "doMsgProcessSuccess(self,nil)"},
    {"1@@@2@@@41004", "doMsgProcessError(self,{41004})"},
    {"1@@@3@@@2###-1", "doMsgProcessNetError(self,{2,-1})"},
    {"1@@@4@@@a", "doMsgProcessBindSuccess(self,{a})"},
    {"1@@@5@@@0###secret", ""},
    {"1@@@10@@@a", "doMsgClearUserInfo(self,{a})"},
    {"1@@@11@@@k", "doMsgProcessVoiceUploadSuccess(self,{k})"},
    {"1@@@12@@@k", "doMsgProcessVoicePlayComplete(self,{k})"},
    {"1@@@13@@@k", "doMsgProcessVoicePlayError(self,{k})"},
    {"1@@@14", ""},
    {"1@@@15", "doMsgProcessUserCancelVoicePermission(self,nil)"},
    {"1@@@16", "doMsgProcessVoicePermissionDeny(self,nil)"},
    {"1@@@17@@@1###k", "doMsgProcessImagePersonalUploadSuccess(self,k)"},
    {"1@@@17@@@2###k", "doMsgProcessImagePersonalUploadFail(self,{2,k})"},
    {"1@@@18@@@1###l###s", "doMsgProcessImageMessageUploadSuccess(self,{l,s})"},
    {"1@@@18@@@0", "doMsgProcessImageMessageUploadFail(self)"},
    {"2@@@1@@@1", "doEventInitSucceeded(self)"},
    {"2@@@1@@@0", "doEventInitFailed(self)"},
    {"2@@@2", "doEventPurchaseSucceeded(self)"},
    {"2@@@3", "doEventUserCanceled(self)"},
    {"2@@@4@@@-1", "doEventPurchaseFailed(self)"},
    {"2@@@5", "doEventDeviceNotSupportGooglePlayService(self)"},
    {"2@@@6", "doEventMissGoogleAccount(self)"},
    {"2@@@7", "doEventRSAKeyNotMatch(self)"},
    {"2@@@8", "doEventCharacterNotExist(self)"},
    {"2@@@9@@@5", "doEventVerifyFail(self)"},
    {"2@@@10@@@3", "doEventRequestGold(self)"},
    {"2@@@10@@@0", ""},
    {"2@@@11@@@1", "doEventGooglePlayApiConnected(self)"},
    {"2@@@11@@@0", "doEventGooglePlayApiConnectionSuspended(self)"},
    {"3@@@1@@@a###b###c", ""},
    {"4@@@1@@@Sharer###id", "doMsgProcessCallbackOnSuccess(self,{Sharer,id})"},
    {"4@@@2", "doMsgProcessCallbackOnCancel(self,nil)"},
    {"4@@@3@@@Login", "doMsgProcessCallbackOnError(self,{Login})"},
    {"5@@@2", ""},
    {"6@@@1@@@Compose", ""},
    {"7@@@2@@@1", "doEventBindSucceeded(self)"},
    {"7@@@2@@@0", "doEventBindFailed(self)"},
    {"7@@@3@@@1", ""},
    {"7@@@4@@@0", "doEventVerifyCodeReady(self)"},
    {"7@@@4@@@2", "doEventTelephoneNumberRepeat(self)"},
    {"8@@@1@@@SharePhoto", ""},
    {"9@@@1@@@Login###1", ""},
    {"10@@@1@@@7###0", "doEventHostInfoUpdated(self)"},
    {"10@@@2@@@{}", "doEventSyncAllHostInfoDone(self)"},
    {"10@@@3@@@1", "doEventCommitInfoSuccess(self)"},
    {"10@@@3@@@0", "doEventCommitInfoFail(self)"},
    {"10@@@4@@@1", "doEventDeleteRecentImageSuccess(self)"},
    {"10@@@4@@@0", "doEventDeleteRecentImageFail(self)"},
};

TEST_F(PlatformWiringTest, EachSdkLineReachesItsScriptFunction) {
    NativeRecorder::Install();
    StartToLuaProcess();
    for (const auto& [line, heard] : kLines) {
        Deliver(line);
        // An empty expectation becomes an empty list, not a list with one empty line, so a silent
        // message has to stay silent. Taking the list in each round keeps the lines apart.
        EXPECT_EQ(TakeHeard(), *heard ? std::vector<std::string>{heard} : std::vector<std::string>()) << line;
    }
    EXPECT_THAT(Logged(), Contains("[doEventBindSucceeded]"));
    ExpectError("Google RSA Key is not match");

    // Fired directly with an empty list, since this event takes its first entry for the script. It
    // has to end in an error and no call.
    OrvoPlatform::Instance().doMsgProcessImagePersonalUploadSuccess.Fire(TextList());
    ExpectError("came without an argument");
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(PlatformWiringTest, AfterTheScriptsStartAgainTheFormerProcessObjectReadsAsNil) {
    NativeRecorder::Install();
    StartToLuaProcess();
    // Replaces the script state while the event connections stay. The line still reaches its
    // function, but the process object of the former state arrives as nil.
    Main::Instance()->StartLuaScriptMgr();
    Deliver("1@@@4@@@a");
    EXPECT_THAT(TakeHeard(), ElementsAre("doMsgProcessBindSuccess(nil,{a})"));
}

TEST_F(PlatformWiringTest, TheTelephonesLockAndTimeOutReachTheScripts) {
    NativeRecorder::Install();
    StartToLuaProcess();
    // Sets the state that the two calls below run into, so it has to come first. It reaches no
    // script function itself: the list taken at the end begins with the answer to the first call.
    Deliver("7@@@1@@@0###60###0###0###3###3");
    Lua(R"(local telephone = OrvoSDK.Platform.TelephoneVerifyPlatform.Instance
        telephone:StartTelephoneBind("0912345678")
        telephone:DoTelephoneBind("1234"))");
    // No frame runs in between, so both answers are given within the calls themselves.
    EXPECT_THAT(TakeHeard(), ElementsAre("doEventBindFailLock(self)", "doEventVerifyCodeTimeout(self)"));
}

TEST_F(PlatformWiringTest, WhatTheDesktopLacksComesBackToTheScriptsAsAFailure) {
    // No recorder here: the desktop services stand in for the platform and answer each request
    // with a failure.
    InstallDesktopServices();
    StartToLuaProcess();
    // The voice component is added by hand, ahead of the room requests that are made through the
    // voice manager.
    GameObject::Create().AddComponent<GCloudVoice_Main>();
    Lua(R"(OrvoSDK.Platform.GooglePlatform.Instance:DoPurchase("gems")
        OrvoSDK.Platform.FacebookPlatform.RequestFriendList()
        GCloudVoice_RealTime_Mgr.GetInstance():JoinRoom("team", 5000)
        GCloudVoice_RealTime_Mgr.GetInstance():QuitRoom("team", 5000))");
    // Nothing is heard inside the calls. The failures arrive in later frames, so a script has
    // returned from its request before it hears the answer.
    EXPECT_THAT(TakeHeard(), IsEmpty());
    RunFrames(2);
    // The four answers come in the order of the requests. The friend list failure carries a
    // further text, so just its beginning is compared.
    EXPECT_THAT(TakeHeard(),
                ElementsAre("doEventPurchaseFailed(self)", HasSubstr("doMsgProcessCallbackOnError(self,{FriendList,"),
                            "OnJoinRoomFinish(self,{4,team,0})", "OnQuitRoomFinish(self,{22,team,0})"));
}

TEST_F(PlatformWiringTest, HostsAndKeysComeFromTheSettings) {
    FileSet sources = SmallApplication();
    sources["app/Resources/_projSettings.ini"] =
        "[Hosts]\nAccountHost = a.test\nUploadHost = u.test\nDownloadHost = d.test\n"
        "[Keys]\nBillingPublicKey = K\nAttributionDeveloperKey = D\n";
    Install(sources);
    NativeRecorder& native = NativeRecorder::Install();
    struct Attributions : Attribution {
        // Notes both values in one line. The check looks only at the developer key behind the
        // blank, so it does not depend on the application's id.
        void Start(const std::string& applicationId, const std::string& developerKey) override {
            started.push_back(applicationId + " " + developerKey);
        }
        void RequestConversionData(const std::string&) override {}
        void TrackRichEvent(const std::string&, const EventValues&) override {}
        std::vector<std::string> started;
    };
    const auto attributions = std::make_shared<Attributions>();
    // Has to precede the start, during which the tracker is started exactly once.
    Provide<Attribution>(attributions);
    StartToLuaProcess();
    EXPECT_THAT(attributions->started, ElementsAre(testing::EndsWith(" D")));
    // Hands over the billing key, the K among the calls expected below.
    Lua("BaseProcLua.InitGoogleIAB()");
    // The calls of the launch were not taken before, so they are in this list too, next to others
    // that do not matter here. That is why a superset is enough.
    EXPECT_THAT(native.TakeCalls(),
                IsSupersetOf({HasSubstr(R"(("https://a.test/ZVK/game/service.php"))"),
                              HasSubstr(R"(("https://u.test/ZVK/DSSUpload/dss.php"))"),
                              HasSubstr(R"(("https://d.test/ZVK/DSSDownload/"))"),
                              HasSubstr("u.test/ZVK/DSSUpload/dss_for_personal_image.php"),
                              HasSubstr("u.test/ZVK/DSSUpload/dss_for_message_image.php"), HasSubstr(R"("K")")}));
}

TEST_F(PlatformWiringTest, DeviceEventsAreForwardedAndTheTokenIsKept) {
    InstallDesktopServices();
    StartToLuaProcess();
    // Before a token has arrived the script reads an empty text, not nil.
    EXPECT_EQ(Lua("return BaseProcLua.FireBase_GetToken()"), Value(""));

    PushMessaging::Current().tokenReceived.Invoke("t0k");
    // A message without a notification has nothing to show and is not passed on. Of the next one,
    // only the body reaches the script.
    PushMessaging::Current().messageReceived.Invoke({.from = "data only"});
    PushMessaging::Current().messageReceived.Invoke({.notification = PushMessage::Notification{"title", "body"}});
    GCloudVoice_RealTime_Mgr::GetInstance().VoiceEngine()->joinRoomComplete.Invoke(VoiceCompletion::JoinSuccess, "r",
                                                                                   7);
    // A null picture is still announced, as a call without a picture, so that a script waiting for
    // a choice hears that there is none.
    ImagePicker::Current().imagePicked.Invoke(nullptr);
    EXPECT_THAT(TakeHeard(),
                ElementsAre("OnMessageReceived(self,body)", "OnJoinRoomFinish(self,{1,r,7})", "OnImagePicked(self)"));
    // The token's arrival called no script function; it was kept and is handed out on request.
    EXPECT_EQ(Lua("return BaseProcLua.FireBase_GetToken()"), Value("t0k"));
}

TEST_F(PlatformWiringTest, ScriptsThatAskedTooEarlyHearOfTheAdSourceOnce) {
    StartToLuaProcess();
    // Asking too early is what earns the callback later, so this line is part of the set-up as
    // well as a check.
    EXPECT_FALSE(Lua("return BaseProcLua.IsADSourceReady()").ToBool());
    // The same data arrives twice, but the scripts are told just once.
    for (int i = 0; i < 2; ++i) {
        FindObjectOfType<AppsFlyerTrackerCallbacks>()->didReceiveConversionData(
            R"({"af_status": "Non-organic", "media_source": "banner"})");
    }
    EXPECT_THAT(TakeHeard(), ElementsAre("AppsFlyerADSourceChecking()"));
    // The script's "and" yields its second value when the first is true, so one comparison covers
    // both readiness and source.
    EXPECT_EQ(Lua("return BaseProcLua.IsADSourceReady() and BaseProcLua.GetADSource()"), Value("banner"));
}

}  // namespace
}  // namespace kavrix::test
