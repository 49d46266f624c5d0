/*
 * Draws a panel of buttons and fields that call the platform SDKs by hand, and shows or logs what
 * they answer. Start puts the handlers of this file into the SDKs' slots; they write to the shared
 * state, which OnGUI reads on its next pass. An operation that needs a session first stores itself
 * as the action after login, starts a one-click login, and is carried out by OnSuccess. Update
 * copies account values from the SDK into the fields and handles Escape. OnDestroy gives the slots
 * back.
 */
#include "devtools/tests/demo.h"

#include <array>
#include <cmath>

#include "app/settings/proj_setting_reader.h"
#include "core/vq_debug.h"
#include "engine/base/application.h"
#include "engine/base/format.h"
#include "engine/base/hash.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/gui/gui.h"
#include "engine/reflect/type.h"
#include "platform/json_data.h"
#include "platform/sdk/brevant_platform.h"
#include "platform/sdk/format_checker.h"
#include "platform/sdk/google_platform.h"
#include "platform/sdk/login_mgr.h"
#include "platform/sdk/mobile_mail_platform.h"
#include "platform/sdk/orvo_function.h"
#include "platform/sdk/orvo_platform.h"
#include "platform/sdk/orvo_tools.h"
#include "platform/sdk/permission_manager.h"
#include "platform/sdk/telephone_verify_platform.h"
#include "platform/services/facebook_platform.h"
#include "platform/services/real_time_voice_platform.h"
#include "platform/services/social_platforms.h"

namespace kavrix {
namespace {

using Action = Demo::ActionAfterLogin;
using Mode = Demo::ApiMode;

constexpr int kFontSize = 30;
// Heights are fixed, while widths are worked out from the screen in OnGUI.
constexpr float kButtonHeight = 120;
constexpr float kAreaHeight = 80;
// Counted in UTF-16 units; see Shortened for what happens to longer texts.
constexpr std::size_t kLongestShown = 30;

// The build's test contents.
constexpr const char* kAppLink = "https://kavrix.example/app";
constexpr const char* kAppImage = "https://kavrix.example/app.png";
constexpr const char* kPicturePath = "/sdcard/Pictures/kavrix_test.png";
constexpr const char* kTestNickname = "KavrixTester";
constexpr const char* kAchievement = "kavrix_first_login";
// A 1 × 1 picture.
constexpr const char* kTestPicture =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";
// The store's public key is a setting of the build, kept with the project settings.
constexpr const char* kStoreKeySection = "VqApplicationSetting";
constexpr const char* kStoreKeyName = "StorePublicKey";

// The order here is the order on the screen. DrawTabs divides the width by the number of entries,
// so a new tab narrows the others by itself, but it also needs a case in DrawTab.
constexpr std::pair<Mode, const char*> kTabs[] = {
    {Mode::Orvo, "Orvo"},    {Mode::VoiceRecord, "語音"}, {Mode::Facebook, "臉書"}, {Mode::Twitter, "推特"},
    {Mode::Instagram, "IG"}, {Mode::MobileMail, "Mail"},  {Mode::Other, "其他"},
};

// The handlers below are free functions without a Demo object, so they reach the panel's texts and
// its pending action through this.
Demo::Shared& State() { return Demo::shared(); }

// Numbers the arguments from 0, one to a line: "a" and "b" give "arg0: a" and "arg1: b". An empty
// list gives an empty text.
std::string ArgumentLines(const TextList& args) {
    std::string lines;
    for (std::size_t i = 0; i < args.size(); ++i) {
        lines += Format("arg{0}: {1}\n", i, Demo::Shortened(args[i]));
    }
    return lines;
}

// A missing reply and an index past the end both give an empty text, so the handlers can ask for
// any argument without checking the length. The price is that an absent argument looks like an
// empty one; where the difference matters, as in ReportMail, the size has to be checked
// separately.
std::string Arg(const SdkArgs& args, std::size_t index) { return args && index < args->size() ? (*args)[index] : ""; }

void ErrorAndToast(const std::string& text) {
    VQDebug::LogError(text);
    OrvoTools::SafeToast(text);
}

void Pending() {
    VQDebug::Log("待開發");
    OrvoTools::SafeToast("待開發");
}

// The service's answer to the request below: "status" is its error number, 0 for success, and on success the texts
// "0", "1" and "2" are the player id, the nickname and the platform.
void KeepPlayerInfo(const SdkArgs& reply) {
    const std::string text = Arg(reply, 0);
    VQDebug::Log("args[0] = " + text);
    // The three checks below return before anything is stored, so a reply that is no JSON, has no
    // status or reports an error leaves the former player in the header.
    const auto json = JsonData::TryParse(text);
    if (!json) return VQDebug::LogError("Error: the reply is no JSON");
    const std::optional<double> status = json->FindNumber("status");
    if (!status) return VQDebug::LogError("Error: the reply has no status number");
    if (*status != 0) return VQDebug::LogError(Format("Error: {0}", *status));
    // On success all three are overwritten together; a text absent from the reply becomes empty
    // instead of keeping the value of an earlier player.
    State()._playerId = json->FindText("0").value_or("");
    State()._nickname = json->FindText("1").value_or("");
    State()._platform = json->FindText("2").value_or("");
}

// After a login: the player's name and platform for the header.
void RequestPlayerInfo() {
    const TextList args{LoginMgr::GetDeviceID().value_or(""), LoginMgr::GetPlayerID().value_or("")};
    // The reply goes to KeepPlayerInfo and not back to the caller, so the header shows the former
    // values until it has come.
    OrvoFunction::AdditionalOrvoProtocol(eNetCmd_Extended::RequestPlayerInfos, args,
                                         eNetCmd_Extended::RequestPlayerInfos_reply, KeepPlayerInfo);
}

// Reports a success in the panel, asks for the player's data and then carries out the action that
// was waiting for a login. A reply without arguments is taken as an empty list and shows as
// "Success[0]".
void OnSuccess(const SdkArgs& args) {
    const TextList list = args.value_or(TextList());
    State().status = Format("Success[{0}]", list.size());
    std::string result = Format("Device ID = {0}\n", LoginMgr::GetDeviceID().value_or("")) + ArgumentLines(list);
    const bool facebook = FacebookPlatform::IsBindFacebook(), email = OrvoFunction::IsBindEmail();
    result += Format("*. IsBindFacebook : {0}\n*. IsBindEmail : {1}", facebook, email);
    // The extra line appears just for an account that is bound to Facebook or to an e-mail
    // address.
    if (facebook || email) result += "\nVQUID : " + LoginMgr::GetVQUID().value_or("");
    State().result = result;
    RequestPlayerInfo();
    // The action is taken out and cleared in one step before it runs, so a later success can't run
    // it again. For example, changing the password without a session stores
    // ACTION_MODIFY_QUICKACCOUNT_PASSWORD and logs in; the success of that login ends here and
    // calls ModifyPassword once. With nothing waiting, the default case does nothing.
    switch (std::exchange(State()._afterLoginAction, Action::ACTION_NONE)) {
        case Action::ACTION_MODIFY_QUICKACCOUNT_PASSWORD:
            // The passwords are read now and not when the button was pressed, so a change to the
            // fields in between counts.
            OrvoFunction::ModifyPassword(State().password_textField, State().new_password_textField,
                                         State().new_password_textField);
            break;
        case Action::ACTION_MODIFY_MOBILEMAIL_PASSWORD:
            OrvoFunction::ModifyEmailAccountPassword(State().emailpassword_textField,
                                                     State().new_emailpassword_textField);
            break;
        case Action::ACTION_BINDFACEBOOK: OrvoFunction::BindByBrevantFacebook(); break;
        default: break;
    }
}

// Explains the second argument of error 41004. Codes are compared as text, and an unknown one
// gives an empty text, so the log line for "9" is just " - 9".
std::string DetailText(const std::string& code) {
    static const std::map<std::string, std::string> kDetails{
        {"1", "帳號不存在"}, {"2", "帳號或密碼錯誤"}, {"3", "號已暫時鎖定，請稍後再試"}, {"4", "參數格式錯誤"}};
    const auto found = kDetails.find(code);
    return found == kDetails.end() ? "" : found->second;
}

// Shows the error's code in the panel and logs its meaning if the table has one. The first
// argument is the code; a code outside the table still appears as the result but adds no line to
// the log.
void OnError(const SdkArgs& args) {
    static const std::map<std::string, std::string> kErrors{{"36001", "綁定資料錯誤"},
                                                            {"36003", "此社群帳號已有綁定記錄"},
                                                            {"36007", "已綁定其他社群帳號"},
                                                            {"1", "尚未登入"},
                                                            {"16", "登入session過期"},
                                                            {"17", "登入session錯誤"},
                                                            {"19", "passkey錯誤"},
                                                            {"29", "帳號暫時鎖定"},
                                                            {"30", "SDK版本不符"}};
    const std::string code = Arg(args, 0);
    State().status = "Error";
    State().result = code;
    // This error carries a second code with a table of its own, and returns before the general
    // table is searched. The two must stay apart because their numbers overlap: "1" is an account
    // that doesn't exist in DetailText, but a missing login in kErrors.
    if (code == "41004") {
        const std::string detail = Arg(args, 1);
        State().result += ", ErrorCode: " + detail;
        return VQDebug::LogError(DetailText(detail) + " - " + detail);
    }
    if (const auto found = kErrors.find(code); found != kErrors.end()) VQDebug::LogError(found->second);
}

// The first argument tells how the others are laid out: "1" is an exception with a code and three
// more texts, "2" a network error with a code and two more.
void OnNetError(const SdkArgs& args) {
    const std::string kind = Arg(args, 0), code = Arg(args, 1);
    State().status = "Network Error";
    if (kind == "1") {
        // The reply "1", "-100", "a", "b", "c" reads "Code = -100 ,couldn't connect to host
        // ,NetError Exception : a , b , c".
        State().result =
            "Code = " + code +
            (code == "-100" ? " ,couldn't connect to host ,NetError Exception : " : " ,NetError Exception : ") +
            Arg(args, 2) + " , " + Arg(args, 3) + " , " + Arg(args, 4);
    } else if (kind == "2") {
        // Here -1 is the code with a wording of its own: "2", "-1", "a", "b" reads "Network not
        // found , code : -1, a, b".
        State().result = (code == "-1" ? "Network not found , code : " : "Network error , code : ") + code + ", " +
                         Arg(args, 2) + ", " + Arg(args, 3);
    }
    VQDebug::Log("[Orvo SDK] doMsgProcessNetError, " + kind + ", " + State().result);
}

// Changes just the two texts of the panel. An action waiting for a login isn't touched here; that
// belongs to OnSuccess.
void OnBindSuccess(const SdkArgs& args) {
    const TextList list = args.value_or(TextList());
    State().status = Format("Bind Success[{0}]", list.size());
    State().result = ArgumentLines(list);
}

void OnModifySuccess(const SdkArgs& args) {
    VQDebug::Log("orvo:doMsgProcessModifySuccess:" + Arg(args, 0));
    // Only "0" is taken as a changed password; any other answer leaves just the line above in the
    // log.
    if (Arg(args, 0) == "0") VQDebug::Log("orvo: the password was modified");
}

// Each handler goes in through Take instead of a plain assignment, since GiveBack can return just
// the slots that were taken this way. No handler holds a pointer to the Demo object: they work on
// the shared state, so they don't depend on the component's lifetime.
void AssignOrvo(SlotTakeover& taken) {
    OrvoPlatform& orvo = OrvoPlatform::Instance();
    taken.Take(orvo.doMsgProcessDelegateSuccess, OnSuccess);
    taken.Take(orvo.doMsgProcessDelegateError, OnError);
    taken.Take(orvo.doMsgProcessDelegateNetError, OnNetError);
    taken.Take(orvo.doMsgProcessDelegateBindSuccess, OnBindSuccess);
    taken.Take(orvo.doMsgProcessDelegateModifySuccess, OnModifySuccess);
    taken.Take(orvo.doMsgProcessDelegateTest, [](const SdkArgs& args) {
        State().status = "Test";
        State().result = "arg1:" + Arg(args, 0) + ", arg2:" + Arg(args, 1) + ", arg3:" + Arg(args, 2);
    });
    taken.Take(orvo.doMsgProcessDelegateClearUserInfo,
               [](const SdkArgs& args) { VQDebug::LogFormat("[doMsgProcessClearUserInfo] reply: {0}", Arg(args, 0)); });
    taken.Take(orvo.doMsgProcessVoiceUploadSuccess, [](const SdkArgs& args) {
        // Kept for the voice tab, whose download button plays the recording uploaded last.
        State().downloadKey = Arg(args, 0);
        VQDebug::LogFormat("[doMsgProcessVoiceUploadSuccess] DownloadKey: {0}", State().downloadKey);
    });
    taken.Take(orvo.doMsgProcessVoicePlayComplete, [](const SdkArgs& args) {
        VQDebug::LogFormat("[doMsgProcessVoicePlayComplete] DownloadKey: {0}", Arg(args, 0));
    });
    taken.Take(orvo.doMsgProcessVoicePlayError, [](const SdkArgs& args) {
        VQDebug::LogFormat("[doMsgProcessVoicePlayError] DownloadKey: {0}, what = {1}, exstra = {2}", Arg(args, 0),
                           Arg(args, 1), Arg(args, 2));
    });
    taken.Take(orvo.doMsgProcessLoginViewClose, [](const SdkArgs&) { VQDebug::Log("[doMsgProcessLoginViewClose]"); });
    taken.Take(orvo.doMsgProcessUserCancelVoicePermission,
               [](const SdkArgs&) { VQDebug::Log("[doMsgProcessUserCancelVoicePermission]"); });
    taken.Take(orvo.doMsgProcessVoicePermissionDeny,
               [](const SdkArgs&) { VQDebug::Log("[doMsgProcessVoicePermissionDeny]"); });
    taken.Take(orvo.doMsgProcessImagePersonalUploadSuccess,
               [](const SdkArgs& args) { VQDebug::Log("upload success, downloadKey = " + Arg(args, 0)); });
    taken.Take(orvo.doMsgProcessImagePersonalUploadFail,
               [](const SdkArgs&) { VQDebug::Log("[doMsgProcessImagePersonalUploadFail]"); });
    taken.Take(orvo.doMsgProcessImageMessageUploadSuccess, [](const SdkArgs& args) {
        // The answer holds two keys, first the large image and then the small one. Neither is a
        // whole address: both are appended to the same download folder.
        const std::string folder = LoginMgr::GetDSSDownloadURL().value_or("");
        VQDebug::Log("orvo:upload success");
        VQDebug::Log("orvo:large image download url = " + folder + "/" + Arg(args, 0));
        VQDebug::Log("orvo:small image download url = " + folder + "/" + Arg(args, 1));
    });
    taken.Take(orvo.doMsgProcessImageMessageUploadFail,
               [](const SdkArgs&) { VQDebug::Log("[doMsgProcessImageMessageUploadFail]"); });
}

// Each social platform has its own three handlers: a Twitter answer never reaches Instagram's.
void AssignSocial(SlotTakeover& taken) {
    FacebookPlatform& facebook = FacebookPlatform::Instance();
    taken.Take(facebook.doMsgProcessCallbackOnSuccess, [](const SdkArgs& args) {
        VQDebug::LogFormat("[{0} OnSuccess] Result: {1}", Arg(args, 0), Arg(args, 1));
        // The first argument names the operation that was answered. For the friend list the names
        // aren't taken from the answer; it is the sign that they can now be read from the
        // platform.
        if (Arg(args, 0) != "FriendList") return;
        VQDebug::Log("FriendList =");
        for (const std::string& line : FacebookPlatform::GetFriendList()) VQDebug::Log(line);
    });
    taken.Take(facebook.doMsgProcessCallbackOnCancel,
               [](const SdkArgs& args) { VQDebug::LogWarningFormat("[{0} OnCancel] ", Arg(args, 0)); });
    taken.Take(facebook.doMsgProcessCallbackOnError, [](const SdkArgs& args) {
        VQDebug::LogErrorFormat("[{0} OnError] MSG/Code: {1}", Arg(args, 0), Arg(args, 1));
    });
    TwitterPlatform& twitter = TwitterPlatform::Instance();
    taken.Take(twitter.doMsgProcessCallbackOnSuccess, [](const SdkArgs& args) {
        VQDebug::LogFormat("[{0} OnSuccess]", Arg(args, 0));
        // A login is the one operation here whose second argument, the user's id, is logged too.
        if (Arg(args, 0) == "Login") VQDebug::LogFormat("[{0} OnSuccess] Twitter Uid:{1}", Arg(args, 0), Arg(args, 1));
    });
    taken.Take(twitter.doMsgProcessCallbackOnCancel,
               [](const SdkArgs& args) { VQDebug::LogWarningFormat("[{0} OnCancel] ", Arg(args, 0)); });
    taken.Take(twitter.doMsgProcessCallbackOnError,
               [](const SdkArgs& args) { VQDebug::LogErrorFormat("[{0} OnError]", Arg(args, 0)); });
    InstagramPlatform& instagram = InstagramPlatform::Instance();
    taken.Take(instagram.doMsgProcessCallbackOnSuccess,
               [](const SdkArgs& args) { VQDebug::LogFormat("[{0} OnSuccess]", Arg(args, 0)); });
    taken.Take(instagram.doMsgProcessCallbackOnCancel,
               [](const SdkArgs& args) { VQDebug::LogWarningFormat("[{0} OnCancel] ", Arg(args, 0)); });
    taken.Take(instagram.doMsgProcessCallbackOnError,
               [](const SdkArgs& args) { VQDebug::LogErrorFormat("[{0} OnError]", Arg(args, 0)); });
}

void AssignStore(SlotTakeover& taken) {
    GooglePlatform& store = GooglePlatform::Instance();
    // Makes a handler that logs one fixed line. It keeps the pointer and not a copy of the text,
    // which holds because the callers below pass string literals; a text built at run time would
    // be gone by the time the event comes.
    const auto logs = [](const char* text) { return [text] { VQDebug::Log(text); }; };
    taken.Take(store.doEventInitSucceeded, [] {
        // DrawCommon lets a purchase start just while this is true, and a later failed start of
        // billing sets it back.
        State()._billingInitResult = true;
        VQDebug::Log("Billing Init Succeeded");
    });
    taken.Take(store.doEventInitFailed, [] {
        State()._billingInitResult = false;
        VQDebug::Log("Billing Init Failed");
    });
    taken.Take(store.doEventPurchaseSucceeded, logs("Purchase Succeeded"));
    taken.Take(store.doEventUserCanceled, logs("User Cancel"));
    taken.Take(store.doEventPurchaseFailed, logs("Purchase Failed"));
    taken.Take(store.doEventRequestGold, logs("EventRequestGold"));
    taken.Take(store.doEventMissGoogleAccount, logs("EventMissGoogleAccount"));
    taken.Take(store.doEventRSAKeyNotMatch, logs("EventRSAKeyNotMatch"));
    taken.Take(store.doEventCharacterNotExist, logs("EventCharacterNotExist"));
    taken.Take(store.doEventGooglePlayApiConnected, logs("doEventGooglePlayApiConnected"));
    taken.Take(store.doEventGooglePlayApiConnectionSuspended, logs("doEventGooglePlayApiConnectionSuspended"));
}

// What each e-mail operation's answer means, on success and on failure.
struct MailOutcome {
    // Compared with the first argument of the answer.
    const char* operation;
    // Logged when the answer came through the success slot, and the next field when it came
    // through the error slot.
    const char* success;
    const char* failure;
};

constexpr MailOutcome kMailOutcomes[] = {
    {MobileMailPlatform::LOGIN, "MobileMail Auth Success logining", "MobileMail Auth fail logining"},
    {MobileMailPlatform::CREATE_ACCOUNT, "MobileMail Created, please get the auth mail before login",
     "MobileMail Create failed, please get the auth mail before login"},
    {MobileMailPlatform::MODIFY_PASSWORD, "MobileMail passwrod modified, please re-login mail account",
     "MobileMail password modify failed"},
    {MobileMailPlatform::FORGOT_PASSWORD, "MobileMail new password sent, please re-login mail account by new password",
     "MobileMail new password sent failed"},
};

// Finds the operation in the table and logs the line for its outcome. The calling handler has
// already logged the raw answer with its code, so this adds the meaning in words.
void ReportMail(const SdkArgs& args, bool succeeded) {
    const std::string operation = Arg(args, 0);
    for (const MailOutcome& outcome : kMailOutcomes) {
        // Arg would hide a missing argument, so the size is tested here: an answer with fewer than
        // two arguments matches no entry and ends in the error below, even if its operation is
        // known.
        if (args && args->size() >= 2 && operation == outcome.operation) {
            return VQDebug::Log(succeeded ? outcome.success : outcome.failure);
        }
    }
    VQDebug::LogError("unknow api error");
}

void AssignMail(SlotTakeover& taken) {
    MobileMailPlatform& mail = MobileMailPlatform::Instance();
    taken.Take(mail.doMobileMailCallbackOnSuccess, [](const SdkArgs& args) {
        VQDebug::LogFormat("[{0} OnSuccess] code:{1}", Arg(args, 0), Arg(args, 1));
        VQDebug::Log("Mobile Mail Account : " + OrvoFunction::GetMobileMailAccount().value_or(""));
        ReportMail(args, true);
    });
    taken.Take(mail.doMobileMailCallbackOnError, [](const SdkArgs& args) {
        VQDebug::LogErrorFormat("[{0} OnError] code:{1} , message:{2}", Arg(args, 0), Arg(args, 1), Arg(args, 2));
        ReportMail(args, false);
    });
}

// These answers are only noted, by the name of their slot.
template <class Platform>
void AssignNotes(SlotTakeover& taken) {
    // Works for any platform that offers Instance() and a list of its slots, so a slot added to
    // that list is noted without a change here.
    for (dEventProcess* slot : Platform::Instance().slots()) {
        // The name is taken while the handler is made, so that the handler needn't hold the slot
        // it sits in.
        taken.Take(*slot, [name = slot->name()] { VQDebug::Log(std::string("orvo:") + name); });
    }
}

// Draws the button and tells whether it was pressed in this pass. The call is the drawing: where a
// condition before it skips the call, the button isn't on the screen at all.
bool Button(std::string_view label, float width) {
    return Gui::Button(label, {.width = width, .height = kButtonHeight});
}

void Field(std::string& text, float width) { Gui::TextField(text, {.width = width, .height = kAreaHeight}); }

// A password never shows as typed.
void Password(std::string& text, float width) { Gui::PasswordField(text, {.width = width, .height = kAreaHeight}); }

// Puts a label and an edited text side by side. The label takes a fixed 135 and the field the
// rest, so a width of 900 leaves 765. The text is changed in place through the reference, and with
// secret set the field masks it.
void Labelled(const char* label, std::string& text, float width, bool secret = false) {
    Gui::Row([&] {
        Gui::Label(label, {.width = 45 * 3});
        secret ? Password(text, width - 45 * 3) : Field(text, width - 45 * 3);
    });
}

// Writes the lower-case form back into the field and returns that same text, so what the user sees
// afterwards is what was sent.
std::string& LowerCased(std::string& address) { return address = ToLower(address); }

}  // namespace

// The state belongs to the run and not to the component, so the chosen tab, the passwords typed
// and the waiting action outlast a closed panel. That is also why Start has to clear the Escape
// flag itself. Texts that are plain members of Demo, such as nickname_textField, don't live here.
Demo::Shared& Demo::shared() { return PerRun<Shared>(); }

// Counted in characters as the SDK counts them, so that a name in Chinese is neither cut early nor cut in half.
std::string Demo::Shortened(const std::string& value) {
    const std::size_t length = Utf16Length(value);
    if (length <= kLongestShown) return value;
    // A text of 30 units is returned whole, while one of 31 becomes its first 10, three dots and
    // its last 10, which makes 23.
    return Utf16Substring(value, 0, 10) + "..." + Utf16Substring(value, length - 10);
}

// Checks both passwords and then changes the password, by way of a login if there is no session.
// False means that a check failed and the user was told; true means that a request or a login was
// started, not that the password has changed.
bool Demo::ModifyQuickAccountPassword() {
    Shared& state = shared();
    // Both formats are tested before the comparison, so two equal but malformed passwords are
    // reported as malformed. The comma shows the message first and then yields false as the
    // result.
    if (!FormatChecker::IsPassword(state.password_textField)) return ErrorAndToast("密碼格式錯誤"), false;
    if (!FormatChecker::IsPassword(state.new_password_textField)) return ErrorAndToast("新密碼格式錯誤"), false;
    if (state.password_textField == state.new_password_textField) return ErrorAndToast("新舊密碼不可相同"), false;
    if (LoginMgr::HasSession()) {
        OrvoFunction::ModifyPassword(state.password_textField, state.new_password_textField,
                                     state.new_password_textField);
    } else {
        // Stored before the login starts, so that the action is in place whenever OnSuccess is
        // called.
        state._afterLoginAction = Action::ACTION_MODIFY_QUICKACCOUNT_PASSWORD;
        OrvoFunction::LoginByOneClickV2();
    }
    return true;
}

// While the demo runs, the SDK's answers are its own; the game has them back when it goes. The console opens it again
// and again over one run, and each opening warns at its first Escape before the next one quits.
void Demo::Start() {
    shared()._isPressEsc = false;
    AssignOrvo(_taken);
    AssignSocial(_taken);
    AssignMail(_taken);
    AssignStore(_taken);
    AssignNotes<TelephoneVerifyPlatform>(_taken);
    AssignNotes<RealTimeVoicePlatform>(_taken);
}

// Every slot filled in Start went through _taken, so this one call returns them all.
void Demo::OnDestroy() { _taken.GiveBack(); }

// Its Escape warns and quits, and must not also ask the game's windows, behind the panel, to log out.
void Demo::OnEnable() { _escape.emplace(KeyCode::Escape); }

// Ends what OnEnable began, so Escape is held just while the component is enabled; enabling it
// again makes a new hold.
void Demo::OnDisable() { _escape.reset(); }

void Demo::Update() {
    // Starting from empty texts makes the first value that the SDK holds count as a change, while
    // an SDK without values leaves the fields as they are.
    if (std::exchange(_firstFrame, false)) _tmpCache = {{"usernameLogin", ""}, {"password", ""}, {"emailLogin", ""}};
    // Copies a value into its field just when the SDK's value has changed since the last look,
    // since copying it each frame would wipe out what the user types. With "A1" from the SDK the
    // field becomes "A1"; if the user types "B2", it stays, because the SDK still says "A1"; once
    // the SDK says "C3", the field follows.
    const auto follow = [this](const char* key, const LoginMgr::Text& value, std::string& field) {
        if (value.value_or("") == _tmpCache[key]) return;
        field = _tmpCache[key] = value.value_or("");
    };
    follow("usernameLogin", OrvoFunction::GetPlayerId(), shared().usernameLogin_textField);
    follow("password", OrvoFunction::GetPassword(), shared().password_textField);
    follow("emailLogin", OrvoFunction::GetMobileMailAccount(), shared().emailLogin_textField);
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    // The exchange returns the former flag: the first Escape finds false, sets it and goes on to
    // the warning, the second finds true and quits. No time limit applies, as the flag stays set
    // until the next Start.
    if (std::exchange(shared()._isPressEsc, true)) return Application::Quit();
    OrvoTools::SafeToast("再按一次返回鍵離開");
}

void Demo::OnGUI() {
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // The panel is centred with a small margin. A screen of 1050 by 1920 gives a size of 997 by
    // 1900, a corner at 26.5 and 10, and a content width of 897.3. The scroll bar takes 52.5 more,
    // which still fits into the 997.
    const Vector2 size{std::floor(0.95f * screen.x), screen.y - 20};
    const Vector2 corner = (screen - size) / 2;
    const float width = 0.9f * size.x;
    Gui::WithSkin({.fontSize = kFontSize, .scrollbarSize = 0.05f * screen.x}, [&] {
        Gui::Area({corner.x, corner.y, size.x, size.y}, [&] {
            Gui::ScrollView(_scroll, [&] {
                DrawHeader(width);
                // The tabs get the whole width of the area, as DrawTabs leaves its own gaps.
                DrawTabs(size.x);
                // The header is already drawn in this pass, so the emptied texts show on the next
                // one. The typed fields aren't cleared here; Update empties them if the SDK's own
                // values have become empty.
                if (Button("清除登入資訊", width)) {
                    OrvoFunction::ClearInfoForLogin();
                    Shared& state = shared();
                    state.status.clear(), state.result.clear();
                    state._nickname.clear(), state._platform.clear(), state._playerId.clear();
                }
                DrawTab(width);
                DrawCommon(width);
            });
        });
    });
}

// The one-click password is shown masked, as in every password field.
void Demo::DrawHeader(float width) {
    const Shared& state = shared();
    const GuiOptions area{.width = width};
    Gui::TextArea(OrvoFunction::GetServerUrl().value_or(""), area);
    // Player data may still be held in the state after a session has ended, so it is shown just
    // while there is one.
    const bool session = LoginMgr::HasSession();
    Gui::TextArea(Format("PID: {0}, Nickname: {1}, Platform: {2}", session ? state._playerId : "",
                         session ? state._nickname : "", session ? state._platform : ""),
                  area);
    const std::string password = OrvoFunction::GetPassword().value_or("");
    // One star stands for each byte, so the length can be seen but not the text.
    Gui::TextArea(Format("status: {0}, pwd: {1}", state.status, std::string(password.size(), '*')), area);
    Gui::TextArea(Format("result: {0}", state.result), area);
}

void Demo::DrawTabs(float areaWidth) {
    // With seven tabs an area of 997 gives each a share of about 142.4: the tab is about 122.5
    // wide and 121 high with a font of 35, as the fraction is cut off. The remaining 14 percent of
    // each share is room for the gaps.
    const float share = areaWidth / static_cast<float>(std::size(kTabs));
    const GuiOptions tab{.width = 0.86f * share, .height = 0.85f * share, .fontSize = static_cast<int>(share / 4)};
    Gui::Row([&] {
        for (const auto& [mode, label] : kTabs) {
            // OnGUI draws the tabs before their content, so a press already changes what DrawTab
            // draws in the same pass.
            if (Gui::Tab(label, shared()._ApiMode == mode, tab)) shared()._ApiMode = mode;
        }
    });
}

// Twitter and Instagram share one method and are told apart by the mode passed on.
void Demo::DrawTab(float width) {
    switch (shared()._ApiMode) {
        case Mode::Orvo: return DrawOrvo(width);
        case Mode::VoiceRecord: return DrawVoiceRecord(width);
        case Mode::Facebook: return DrawFacebook(width);
        case Mode::Twitter:
        case Mode::Instagram: return DrawSocial(width, shared()._ApiMode);
        case Mode::MobileMail: return DrawMobileMail(width);
        case Mode::Other: return DrawOther(width);
    }
}

void Demo::DrawOrvo(float width) {
    Shared& state = shared();
    if (Button("原生界面操作", width)) OrvoFunction::OpenLoginAccountPanel();
    if (Button("體驗帳號立即玩(產生密碼)", width)) OrvoFunction::LoginByOneClickV2();
    // This field and the next are also filled by Update whenever the SDK's player id or password
    // changes, so after a one-click login the new account appears here without typing.
    Labelled("體驗帳號", state.usernameLogin_textField, width);
    Labelled("密碼", state.password_textField, width, true);
    if (Button("以 體驗帳號、密碼 引繼", width)) {
        OrvoFunction::LoginByPlayerIDWithPassword(state.usernameLogin_textField, state.password_textField);
    }
    Labelled("新密碼", state.new_password_textField, width, true);
    // The result can be ignored, because each refusal has already been logged and shown as a
    // toast.
    if (Button("修改密碼", width)) ModifyQuickAccountPassword();
    if (Button("開啟修改密碼介面", width)) OrvoPlatform::Instance().OpenModifyPasswordPanel();
    Labelled("nickname", _webNickname, width);
    Labelled("setid", _webSetId, width);
    Labelled("3=商城, 5=問題回報", _webPage, width);
    if (Button("取得第三方儲值網頁", width))
        BrevantPlatform::Instance().StartVQWeb(_webNickname, _webSetId, _webPage, "", "", "");
}

void Demo::DrawVoiceRecord(float width) {
    OrvoPlatform& orvo = OrvoPlatform::Instance();
    // With a number the recording ends by itself after that many seconds; the call without one
    // runs until the stop or cancel button below.
    if (Button("錄音 5sec 自動結束並上傳 server", width)) orvo.RecordStart_SyncLock(5);
    if (Button("開始錄音 (需自行停止)", width)) orvo.RecordStart_SyncLock();
    if (Button("結束錄音並上傳 server", width)) orvo.RecordStop_SyncLock();
    if (Button("取消錄音", width)) orvo.RecordCancel_SyncLock();
    // The key comes from the upload's answer, so there is one to play just after an upload has
    // succeeded.
    if (Button("下載錄音檔並播放", width)) orvo.DownloadAndPlayFile(shared().downloadKey);
    if (Button("調整媒體音量_開啟介面", width)) orvo.AdjustVolumeShowUI();
    if (Button("(IOS ONLY)調整媒體音量_關閉介面", width)) orvo.CloseVolumeUI();
    // One field serves both ways: the get buttons write the volume into it, the set buttons read
    // it. Each button also changes the label to say what the number now means, and as the label is
    // drawn before them, it changes on the next pass.
    Labelled(volumeLabel.c_str(), volume, width);
    // Text that is no number counts as 0, so a set button then sends a volume of 0.
    const int level = ParseInteger(volume).value_or(0);
    if (Button("取得最大系統音量", width)) volume = ToText(orvo.GetMAXVolume()), volumeLabel = "最大系統音量";
    if (Button("設定系統音量", width)) orvo.SetVolume(level), volumeLabel = "設定系統音量為";
    if (Button("取得目前系統音量", width)) volume = ToText(orvo.GetVolume()), volumeLabel = "目前系統音量";
    if (Button("設定語音音量", width)) orvo.SetVoiceVolume(level), volumeLabel = "語音音量";
}

void Demo::DrawFacebook(float width) {
    const TextList permissions{"public_profile", "user_friends"};
    // Decoded anew on each pass that draws this tab, which is cheap for so small a picture; if
    // decoding fails, the bytes are empty.
    const Bytes picture = FromBase64(kTestPicture).value_or(Bytes());
    if (Button("登出Facebook", width)) FacebookPlatform::LogOut();
    if (Button("Facebook登入(透過VQ平台)", width)) OrvoFunction::LoginByBrevantFacebook(permissions, false);
    if (Button("Facebook登入(強制更新Token)", width)) OrvoFunction::LoginByBrevantFacebook(permissions, true);
    if (Button("Facebook綁定(透過VQ平台)", width)) {
        // Binding needs a session. Without one the same detour as for the password is taken: the
        // action is stored, the one-click login starts, and OnSuccess binds.
        if (LoginMgr::HasSession()) {
            OrvoFunction::BindByBrevantFacebook();
        } else {
            shared()._afterLoginAction = Action::ACTION_BINDFACEBOOK;
            OrvoFunction::LoginByOneClickV2();
        }
    }
    if (Button("Facebook分享訊息(GraphApi)", width)) {
        FacebookPlatform::PostMessage("分享的訊息", kAppLink, kAppImage, "連結/事件描述", "連結名稱", "標籤");
    }
    if (Button("Facebook分享圖片(GraphApi)", width)) FacebookPlatform::PostPhoto("Orvo_Android", picture, "OwO");
    if (Button("Facebook分享訊息(原生介面)", width)) {
        FacebookPlatform::Sharer("分享測試", kAppLink, kAppImage, "連結/事件描述");
    }
    if (Button("Facebook分享圖片(原生介面)", width)) FacebookPlatform::SharePhoto(picture);
    if (Button("取得Facebook好友名單", width)) FacebookPlatform::GetGameRequestList();
    if (Button("發送Facebook APP邀請", width)) FacebookPlatform::SendGameRequest("123", "456", true);
}

void Demo::DrawSocial(float width, ApiMode mode) {
    const bool twitter = mode == Mode::Twitter;
    // Both sides of the choice must have the same type, and an array's length is part of its type,
    // so a label added for one platform alone won't compile.
    const auto pending = twitter
                             ? std::array{"登出Twitter", "Twitter登入(透過VQ平台)", "Twitter綁定(透過VQ平台)"}
                             : std::array{"登出Instagram", "Instagram登入(透過VQ平台)", "Instagram綁定(透過VQ平台)"};
    for (const char* label : pending) {
        if (Button(label, width)) Pending();
    }
    // The mode is tested before the button is drawn, so each platform shows just its own sharing
    // button.
    if (twitter && Button("Twitter貼文(原生介面)", width)) TwitterPlatform::Compose("QAQ", kPicturePath);
    if (!twitter && Button("Instagram分享", width)) InstagramPlatform::SharePhoto(kPicturePath);
}

void Demo::DrawMobileMail(float width) {
    Shared& state = shared();
    // Two buttons and a gap of 10 fill the row: a width of 897.3 gives each 443.65.
    const float half = width / 2 - 5;
    // Draws one row of two buttons. The actions are plain function pointers, so static functions
    // fit, but a lambda that captures something doesn't.
    const auto pair = [&](const char* left, void (*openLeft)(), const char* right, void (*openRight)()) {
        Gui::Row([&] {
            if (Gui::Button(left, {.width = half, .height = 100})) openLeft();
            if (Gui::Button(right, {.width = half, .height = 100})) openRight();
        });
    };
    pair("開啟Mail帳號登入介面", OrvoFunction::OpenLoginPanel, "開啟Mail帳號創建介面", OrvoFunction::OpenCreatePanel);
    pair("開啟Mail忘記帳號介面", OrvoFunction::OpenForgotPanel, "開啟Mail密碼修改介面", OrvoFunction::OpenModifyPanel);
    Labelled("Email帳號", state.emailLogin_textField, width);
    Labelled("密碼", state.emailpassword_textField, width, true);
    if (Button("登入Email帳號", width)) {
        // The stored login is cleared first, so that the e-mail login starts without data from the
        // former account.
        OrvoFunction::ClearInfoForLogin();
        OrvoFunction::LoginEmailAccount(LowerCased(state.emailLogin_textField), state.emailpassword_textField);
    }
    if (Button("綁定Email帳號", width)) {
        OrvoFunction::BindEmailAccount(LowerCased(state.emailLogin_textField), state.emailpassword_textField);
    }
    if (Button("創建Email帳號", width)) {
        OrvoFunction::CreateEmailAccount(LowerCased(state.emailLogin_textField), state.emailpassword_textField);
    }
    Labelled("新密碼", state.new_emailpassword_textField, width, true);
    if (Button("修改Email帳號之密碼", width)) {
        // The change itself doesn't take the address; this call just brings the field into the
        // form that the other buttons send.
        LowerCased(state.emailLogin_textField);
        if (LoginMgr::HasSession()) {
            OrvoFunction::ModifyEmailAccountPassword(state.emailpassword_textField, state.new_emailpassword_textField);
        } else {
            state._afterLoginAction = Action::ACTION_MODIFY_MOBILEMAIL_PASSWORD;
            OrvoFunction::LoginByOneClickV2();
        }
    }
    if (Button("忘記Email帳號之密碼", width)) {
        // Replaces an action that may still be waiting, so the next success starts neither a
        // password change nor a binding.
        state._afterLoginAction = Action::ACTION_ASK_MODIFY_MOBILEMAIL_PASSWORD;
        OrvoFunction::ForgotEmailAccountPassword(LowerCased(state.emailLogin_textField));
    }
}

void Demo::DrawOther(float width) {
    if (!Button("測試要求系統權限", width)) return;
    // Builds a callback that logs its opening words followed by the permissions in brackets, such
    // as "[a][b]". The returned function outlives this call, so it captures the pointer by value,
    // and the texts passed in are literals.
    const auto report = [](const char* opening) {
        return [opening](const TextList& permissions) {
            std::string line = opening;
            for (const std::string& permission : permissions) line += "[" + permission + "]";
            VQDebug::Log(line);
        };
    };
    // A refusal also opens the settings, where the user can still grant the permission. The helper
    // is copied into this callback, because a reference to it would dangle once DrawOther has
    // returned.
    const auto denied = [report](const TextList& permissions) {
        PermissionManager::Instance().OpenPermissionSetting();
        report("User override permission OnDenied callback permissions: ")(permissions);
    };
    PermissionManager::Instance().RequestPermissions(
        {"android.permission.WRITE_EXTERNAL_STORAGE", "android.permission.READ_EXTERNAL_STORAGE",
         "android.permission.RECORD_AUDIO"},
        std::make_shared<PermissionCallback>(report("User override permission OnComfirm callback permissions: "),
                                             report("User override permission OnCancel callback permissions: "),
                                             denied));
}

void Demo::DrawCommon(float width) {
    Labelled("暱稱", nickname_textField, width);
    if (Button("設定暱稱", width)) {
        // Shown in the header at once, without waiting for the service. The next player data that
        // KeepPlayerInfo accepts replaces it.
        shared()._nickname = nickname_textField;
        OrvoFunction::RequestSetNickname(nickname_textField);
        OrvoFunction::CheckRequestSetNickname(nickname_textField);
    }
    Labelled("key", key_textField, width);
    Labelled("value", value_textField, width);
    if (Button("在外部儲存資料", width))
        OrvoPlatform::Instance().SetValue_SystemSetting(key_textField, value_textField);
    // This is the same text as in the value field above, so reading a stored value also replaces
    // what the store button would write next.
    Labelled("show value", value_textField, width);
    if (Button("取得外部儲存資料", width)) {
        value_textField = OrvoPlatform::Instance().GetValue_SystemSetting(key_textField).value_or("");
    }
    Gui::Label("功能碼範圍 1~5, {1=遊戲專區, 2=news, 3=商城, 4=會員福利, 5=問題回報} ", {.width = width});
    Labelled("功能碼", redirectno_textField, width);
    if (Button("開啟平台網頁", width)) {
        // Text that is no number becomes 0 and falls outside 1 to 5, so nothing opens for it, just
        // as for 6. What is passed on is the text as typed, not the parsed number.
        const int page = ParseInteger(redirectno_textField).value_or(0);
        if (page >= 1 && page <= 5) {
            BrevantPlatform::Instance().StartVQWeb(kTestNickname, "1", redirectno_textField, "", "", "");
        }
    }
    GooglePlatform& store = GooglePlatform::Instance();
    if (Button("初始化Google IAB", width)) {
        store.InitGoogleIAB(ProjSettingReader::Instance().getValue(kStoreKeySection, kStoreKeyName, std::string()));
    }
    // The button comes first in the condition on purpose: it is drawn in any case, and a press
    // does nothing until billing has started. With the order turned round, it would be missing
    // from the panel until then.
    if (Button("測試儲值", width) && shared()._billingInitResult) store.DoPurchase("1");
    if (Button("GooglePlayApiInit", width)) store.InitGooglePlayApi();
    if (Button("ShowArchievemet", width)) store.ShowArchievemet();
    if (Button("UnlockAchievement", width)) store.UnlockAchievement(kAchievement, true);
}

void Demo::Describe(Type<Demo>& type) { type.Extends<Behaviour>().NativeOnly(); }

}  // namespace kavrix
