/*
 * Gives the game an answer for native calls that a desktop cannot carry out. Each Missing wraps
 * one native class and registers its methods in one of four ways: a failure line sent to the game
 * through SendSdkLine, a warning in the log, a fixed return value, or nothing at all. Calls that
 * would be followed by a reply on the phone get the failure line, so the scripts can go on. Some
 * of these classes also carry working methods, registered by the account and the desktop tools.
 */
#include "desktop/services/missing_services.h"

#include "desktop/services/native_classes.h"
#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "platform/orvo.h"
#include "platform/sdk/mobile_mail_platform.h"
#include "platform/services/facebook_platform.h"

namespace kavrix {
namespace {

constexpr const char* kReason = "not available on the desktop";

// One native class, and the module whose lines answer for it.
class Missing {
public:
    using Names = std::initializer_list<const char*>;

    // Keeps a reference to the class and the bare module pointer, so both must outlive this
    // object, and the module also the methods registered through it. The module may stay empty
    // only for a class that sends no lines.
    Missing(NativeClasses& classes, const char* className, const char* module = "")
        : _class(classes.Sdk(className)), _module(module) {}

    Missing& Fails(Names methods, const char* message, const TextList& arguments = {}) {
        for (const char* method : methods) {
            // Captures copies instead of this: the Missing objects below are temporaries that are
            // gone at the end of their statement, long before the game calls. The message is
            // copied only as a pointer and has to be a constant.
            _class.Add(method, [module = _module, message, arguments] { SendSdkLine(module, message, arguments); });
        }
        return *this;
    }

    // For an answer that repeats the call's first argument.
    Missing& FailsFor(const char* method, const char* message, const TextList& rest) {
        // The subject goes in front of the fixed arguments, so that the game can match the answer
        // to its call. DownloadAndPlayFile for a file x answers with message 13 and the arguments
        // x, 1, 0.
        _class.Add(method, [module = _module, message, rest](std::string subject) {
            TextList arguments = rest;
            arguments.insert(arguments.begin(), subject);
            SendSdkLine(module, message, arguments);
        });
        return *this;
    }

    Missing& Warns(Names methods) {
        for (const char* method : methods) {
            // The method name is captured as a pointer, which holds because the names passed in
            // are string literals.
            _class.Add(method, [method] { EngineLog::Warning(Format("{0} is {1}", method, kReason)); });
        }
        return *this;
    }

    Missing& Answers(Names methods, const Value& value) {
        // Each method holds its own copy of the value and returns it directly; no line is sent.
        for (const char* method : methods) _class.Add(method, [value] { return value; });
        return *this;
    }

    Missing& Ignores(Names methods) {
        _class.Ignore(methods);
        return *this;
    }

private:
    NativeClasses::Class& _class;
    const char* _module;
};

void AddAccountServices(NativeClasses& classes) {
    // To the game, a way of logging in that does not exist is a service that cannot be reached.
    const TextList unreachable{Orvo::NETWORK_ERROR_EXCEPTION, Orvo::NETWORK_CONNECT_HOST_FAIL, kReason, "-", "-"};
    // Message 3 is the one LocalAccount sends to the same agent when there is no network, so the
    // game needs no new case for these logins. LocalAccount has already added the one-click and
    // password logins to this class; the names here must differ from those.
    Missing(classes, "core.LoginMgr", Orvo::PLATFORM_ORVO_AGENT)
        .Fails({"LoginByFacebook", "LoginByBrevantFacebook", "BindByFacebook", "BindByBrevantFacebook"}, "3",
               unreachable)
        .Warns({"RequestSetNickname"});
    // LocalAccount and DesktopTools register on this class as well. The volume equals its maximum,
    // 15, so scripts see the sound at full.
    Missing(classes, "platform.OrvoPlatform", Orvo::PLATFORM_ORVO_AGENT)
        .Fails({"OpenLoginAccountPanel", "OpenModifyPasswordPanel"}, "3", unreachable)
        .Fails({"RecordStart_SyncLock"}, "16")
        .FailsFor("DownloadAndPlayFile", "13", {"1", "0"})
        .Fails({"UploadPersonalImage"}, "17", {"0"})
        .Fails({"UploadMessageImage"}, "18", {"0"})
        .Warns({"RecordStop_SyncLock", "AdjustVolumeShowUI", "SetVolume", "WebBillingTest_SendTradeData"})
        .Answers({"GetMAXVolume", "GetVolume"}, 15)
        .Ignores({"RecordCancel_SyncLock", "SetVoiceVolume", "UseSystemData"});
    Missing(classes, "platform.BrevantPlatform", Orvo::PLATFORM_ORVO_AGENT)
        .Fails({"OpenDevLoginPanel", "OpenFirstLoginPanel", "OpenLoginVQAccountPanel"}, "3", unreachable)
        .Warns({"UnityFC_OpenMainFrame", "UnityFC_OpenWebFrame", "OpenCreateVQAccountPanel", "OpenForgotWebview",
                "OpenModifyVQPasswordPanel", "OpenGetBackPanel", "StartWebBilling", "StartVQWeb"})
        .Ignores({"CloseAllPanell"});
    // No module is named here, since these methods only warn or do nothing. A Fails added to this
    // chain would need one.
    Missing(classes, "platform.PartyTrackPlatform")
        .Warns({"StartPartyTrack"})
        .Ignores({"SetPartyTrackSetting", "SendEvent"});
}

void AddMailAndTelephone(NativeClasses& classes) {
    using Mail = MobileMailPlatform;
    // Builds the three arguments of a mail refusal: the operation, the error code and the text for
    // that code. Message 2 is shared by all the mail failures, so the operation is what tells them
    // apart. Opening a panel is refused like the operation it would lead to, for example
    // OpenLoginPanel like LoginEmailAccount.
    const auto refusal = [](const char* operation) -> TextList {
        constexpr const char* kCode = MobileMailPlatformCode::WrongChannel;
        return {operation, kCode, MobileMailReplyResolver::MessageOf(kCode)};
    };
    Missing(classes, "platform.MobileMailPlatform", Orvo::PLATFORM_MOBILEMAIL_AGENT)
        .Fails({"LoginEmailAccount", "OpenLoginPanel"}, "2", refusal(Mail::LOGIN))
        .Fails({"CreateEmailAccount", "BindEmailAccount", "OpenCreatePanel"}, "2", refusal(Mail::CREATE_ACCOUNT))
        .Fails({"ModifyEmailAccountPassword", "OpenModifyPanel"}, "2", refusal(Mail::MODIFY_PASSWORD))
        .Fails({"ForgotEmailAccountPassword", "OpenForgotPanel"}, "2", refusal(Mail::FORGOT_PASSWORD))
        .Warns({"SetMobileMailAccount"})
        .Answers({"IsBindEmail"}, false)
        .Answers({"GetMobileMailAccount"}, "");
    classes.Sdk("platform.TelephoneVerifyPlatform").AddObject("new");
    // The status answer has six fields, each "0"; the other calls answer with a single one.
    Missing(classes, "platform.TelephoneVerifyPlatform", Orvo::PALTFORM_TELEPHONE_VERIFY_AGENT)
        .Fails({"GetTelephoneVerifyStatus"}, "1", TextList(6, "0"))
        .Fails({"StartTelephoneBind"}, "4", {"1"})
        .Fails({"DoTelephoneBind"}, "2", {"0"})
        .Fails({"RequestTelephoneVerifyPass", "DoTelephoneVerifyPass"}, "3", {"0"});
}

void AddStoreAndHostProfiles(NativeClasses& classes) {
    // The notification methods of this class come from DesktopTools and do work. Here purchases,
    // order lists and the start of the store are answered as failed, while achievements only leave
    // a warning.
    Missing(classes, "platform.GooglePlatform", Orvo::PLATFORM_GOOGLE_AGENT)
        .Fails({"InitGoogleIAB"}, "1", {"0"})
        .Fails({"DoPurchase", "DoPurchaseMultiChar"}, "4", {"-1"})
        .Fails({"RequestVQOrderList", "RequestVQOrderListMultiChar"}, "10", {"0"})
        .Fails({"InitGooglePlayApi"}, "11", {"0"})
        .Warns({"ConsumeAllForTest", "ShowArchievemet", "UnlockAchievement", "IncrementAchievements"});
    // Version 0 and the empty object say that nobody has a profile.
    Missing(classes, "platform.RealTimeVoicePlatform", Orvo::PLATFORM_REAL_TIME_VOICE_AGENT)
        .FailsFor("CheckHostInfo", "1", {"0"})
        .Fails({"SyncAllHostInfo"}, "2", {"{}"})
        .Fails({"CommitHostInfo"}, "3", {"0"})
        .Fails({"DeleteRecentImage"}, "4", {"0"});
}

void AddSocialNetworks(NativeClasses& classes) {
    using Facebook = FacebookPlatform;
    // Shared by the three networks below. The first argument names the interface that failed and
    // the second gives the reason, so the game can tell a refused photo from a refused friend
    // list.
    constexpr const char* kError = "3";
    // Queries agree with the failures: no account is bound, the friend list is empty and the names
    // are blank. Settings, log events and logging out are ignored without a warning, as nothing
    // waits for them here.
    Missing(classes, "platform.FacebookPlatform", Orvo::PLATFORM_FACEBOOK_AGENT)
        .Fails({"AppInvite"}, kError, {Facebook::APPINVITE_API, kReason})
        .Fails({"Sharer"}, kError, {Facebook::SHARER_API, kReason})
        .Fails({"SharePhoto"}, kError, {Facebook::SHAREPHOTO_API, kReason})
        .Fails({"PostMessage"}, kError, {Facebook::POSTMESSAGE_API, kReason})
        .Fails({"PostPhoto"}, kError, {Facebook::POSTPHOTO_API, kReason})
        .Fails({"RequestFriendList"}, kError, {Facebook::FRIENDLIST_API, kReason})
        .Fails({"GameRequest", "SendGameRequest"}, kError, {Facebook::SEND_GAME_REQUEST_API, kReason})
        .Fails({"GetGameRequestList"}, kError, {Facebook::SEND_REQUEST_DATA_API, kReason})
        .Fails({"DeleteGameRequest"}, kError, {Facebook::DELETE_REQUEST, kReason})
        .Answers({"IsBindFacebook"}, false)
        .Answers({"GetFriendList"}, TextList())
        .Answers({"GetFriendName", "GetGameFBUserID"}, "")
        .Ignores({"SetDoubleLogin", "LogOut", "LogEvent", "SetLoginFacebookAppId", "SetGameFacebookAppId",
                  "SetLoginFacebookAppName", "SetGameFacebookAppName"});
    Missing(classes, "platform.TwitterPlatform", Orvo::PLATFORM_TWITTER_AGENT)
        .Fails({"Compose"}, kError, {TwitterPlatform::COMPOSE_API, kReason})
        .Ignores({"LogOut"});
    Missing(classes, "platform.InstagramPlatform", Orvo::PLATFORM_INSTAGRAM_AGENT)
        .Fails({"SharePhoto"}, kError, {InstagramPlatform::SHAREPHOTO_API, kReason});
}

}  // namespace

// The four groups fill different native classes, so their order among themselves does not matter.
void AddMissingServices(NativeClasses& classes) {
    AddAccountServices(classes);
    AddMailAndTelephone(classes);
    AddStoreAndHostProfiles(classes);
    AddSocialNetworks(classes);
}

}  // namespace kavrix
