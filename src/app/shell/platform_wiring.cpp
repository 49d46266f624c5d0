/*
 * Joins the events of the platform services to the scripts and gives the account service its
 * server addresses. Constant tables list the message slots and the endpoints, and initOrvoPlatform
 * walks them, binding a forwarding function to each slot. ConnectPlatformServices runs this and
 * the smaller steps one by one under a guard, while StartAttribution stands apart and is called on
 * its own.
 */
#include "app/shell/platform_wiring.h"

#include "app/process/base_proc_lua.h"
#include "app/services/device_reports.h"
#include "app/services/script_events.h"
#include "app/settings/proj_setting_reader.h"
#include "content/update/storage_permission.h"
#include "core/vq_debug.h"
#include "engine/base/application.h"
#include "engine/device/attribution.h"
#include "engine/device/push_messaging.h"
#include "engine/render/image_picker.h"
#include "platform/sdk/google_platform.h"
#include "platform/sdk/orvo_function.h"
#include "platform/sdk/orvo_platform.h"
#include "platform/sdk/telephone_verify_platform.h"
#include "platform/services/apps_flyer_tracker_callbacks.h"
#include "platform/services/facebook_platform.h"
#include "platform/services/gcloud_voice.h"
#include "platform/services/real_time_voice_platform.h"

namespace kavrix {
namespace {

// An account message, and the function of "ProcessBase" that hears it where that is not named like the slot.
struct AccountMessage {
    // A pointer to member, so the table can be constant and name slots before any OrvoPlatform
    // exists. The instance is supplied when the table is walked.
    dMsgProcess OrvoPlatform::*slot;
    // Null means that the script function has the slot's own name.
    const char* event = nullptr;
    // Decides how much of the message's arguments the script gets; rows that name no function use
    // ForwardTexts.
    void (*forward)(const char* event, const SdkArgs&) = ScriptEvents::ForwardTexts;
};

// The first six rows give an event name because the script's function is called something else:
// doMsgProcessDelegateSuccess is heard as "doMsgProcessSuccess". The other rows rely on the slot's
// name, so renaming such a slot also changes the function that is called.
constexpr AccountMessage kAccountMessages[] = {
    {&OrvoPlatform::doMsgProcessDelegateSuccess, "doMsgProcessSuccess"},
    {&OrvoPlatform::doMsgProcessDelegateError, "doMsgProcessError"},
    {&OrvoPlatform::doMsgProcessDelegateTest, "doMsgProcessTest"},
    {&OrvoPlatform::doMsgProcessDelegateNetError, "doMsgProcessNetError"},
    {&OrvoPlatform::doMsgProcessDelegateBindSuccess, "doMsgProcessBindSuccess"},
    {&OrvoPlatform::doMsgProcessDelegateClearUserInfo, "doMsgClearUserInfo"},
    {&OrvoPlatform::doMsgProcessVoiceUploadSuccess},
    {&OrvoPlatform::doMsgProcessVoicePlayComplete},
    {&OrvoPlatform::doMsgProcessVoicePlayError},
    {&OrvoPlatform::doMsgProcessUserCancelVoicePermission},
    {&OrvoPlatform::doMsgProcessVoicePermissionDeny},
    {&OrvoPlatform::doMsgProcessImagePersonalUploadSuccess, nullptr, ScriptEvents::ForwardFirstText},
    {&OrvoPlatform::doMsgProcessImagePersonalUploadFail},
    {&OrvoPlatform::doMsgProcessImageMessageUploadSuccess},
    {&OrvoPlatform::doMsgProcessImageMessageUploadFail, nullptr, ScriptEvents::ForwardWithoutTexts},
};

// These have no event column: a slot's own name is the event, as with the telephone events below.
constexpr dMsgProcess FacebookPlatform::*kSocialMessages[] = {
    &FacebookPlatform::doMsgProcessCallbackOnSuccess,
    &FacebookPlatform::doMsgProcessCallbackOnCancel,
    &FacebookPlatform::doMsgProcessCallbackOnError,
};

constexpr dEventProcess TelephoneVerifyPlatform::*kTelephoneEvents[] = {
    &TelephoneVerifyPlatform::doEventVerifyCodeReady,   &TelephoneVerifyPlatform::doEventBindSucceeded,
    &TelephoneVerifyPlatform::doEventBindFailed,        &TelephoneVerifyPlatform::doEventTelephoneNumberRepeat,
    &TelephoneVerifyPlatform::doEventVerifyCodeTimeout, &TelephoneVerifyPlatform::doEventBindFailLock,
};

struct Endpoint {
    void (*set)(const std::string& url);
    const char* hostSetting;  // in [Hosts]
    const char* path;
    const char* logLine;
};

// Three rows share UploadHost and differ only in their path, so leaving out that one setting
// leaves out all three uploads.
constexpr Endpoint kEndpoints[] = {
    {OrvoFunction::SetServiceUrl, "AccountHost", "/ZVK/game/service.php",
     "initOrvoPlatform Set Connect Orvo Server -> {0}"},
    {OrvoFunction::SetDSSUploadURL, "UploadHost", "/ZVK/DSSUpload/dss.php",
     "initOrvoPlatform Set Orvo Voice Upload Server -> {0}"},
    {OrvoFunction::SetDSSDownloadURL, "DownloadHost", "/ZVK/DSSDownload/",
     "initOrvoPlatform Set Orvo Voice Download Server -> {0}"},
    {OrvoFunction::SetImagePersonalUploadURL, "UploadHost", "/ZVK/DSSUpload/dss_for_personal_image.php",
     "initOrvoPlatform Set Orvo Voice Personal Photo Server -> {0}"},
    {OrvoFunction::SetImageMessageUploadURL, "UploadHost", "/ZVK/DSSUpload/dss_for_message_image.php",
     "initOrvoPlatform Set Orvo Voice Message Photo Server -> {0}"},
};

std::string Setting(const char* section, const char* key) {
    // The default makes a missing setting look like an empty one, which initOrvoPlatform tests
    // for.
    return ProjSettingReader::Instance().getValue(section, key, "");
}

dEventProcess::Handler Forwarding(const dEventProcess& slot) {
    // The name is taken now and kept in the handler, which therefore does not refer back to the
    // slot it is about to be stored in.
    return [event = slot.name()] { BaseProcLua::Forward(event); };
}

void initOrvoPlatform() {
    for (const AccountMessage& message : kAccountMessages) {
        dMsgProcess& slot = OrvoPlatform::Instance().*message.slot;
        // bind_front fixes the event name now; the message's arguments are added when the slot
        // fires.
        slot = std::bind_front(message.forward, message.event ? message.event : slot.name());
    }
    for (const auto message : kSocialMessages) {
        dMsgProcess& slot = FacebookPlatform::Instance().*message;
        slot = std::bind_front(ScriptEvents::ForwardTexts, slot.name());
    }
    for (const auto event : kTelephoneEvents) {
        dEventProcess& slot = TelephoneVerifyPlatform::Instance().*event;
        slot = std::bind_front(ScriptEvents::ForwardTelephoneEvent, slot.name());
    }
    for (dEventProcess* slot : GooglePlatform::Instance().slots()) *slot = Forwarding(*slot);

    for (const Endpoint& endpoint : kEndpoints) {
        const std::string host = Setting("Hosts", endpoint.hostSetting);
        // The setter is not called, so that endpoint keeps whatever it had, and nothing is logged
        // for it.
        if (host.empty()) continue;
        // The setting must be a bare host, without a scheme or a closing slash, since both are
        // supplied here: every path in the table begins with a slash.
        const std::string address = "https://" + host + endpoint.path;
        endpoint.set(address);
        VQDebug::LogFormat(endpoint.logLine, address);
    }
}

void initGCloudVoice() {
    VoiceEngine* voice = GCloudVoice_RealTime_Mgr::GetInstance().VoiceEngine();
    // Without a voice engine there are no room events to listen to, and this is not treated as an
    // error.
    if (!voice) return;
    voice->joinRoomComplete.AddListener(std::bind_front(ScriptEvents::ForwardRoomEvent, "OnJoinRoomFinish"));
    voice->quitRoomComplete.AddListener(std::bind_front(ScriptEvents::ForwardRoomEvent, "OnQuitRoomFinish"));
}

void initRealTimeVoicePlatform() {
    // Added with += where initOrvoPlatform assigns, so that a handler already on the slot is not
    // replaced.
    for (dEventProcess* slot : RealTimeVoicePlatform::Instance().slots()) *slot += Forwarding(*slot);
}

void initUMCamera() { ImagePicker::Current().imagePicked.AddListener(ScriptEvents::OnImagePicked); }

void initFireBase() {
    PushMessaging& push = PushMessaging::Current();
    // The token is stored with the device reports and not forwarded as an event; only messages go
    // to ScriptEvents.
    push.tokenReceived.AddListener([](const std::string& token) { DeviceReports::Current().sFireBaseToken = token; });
    push.messageReceived.AddListener(ScriptEvents::OnMessageReceived);
}

}  // namespace

void StartAttribution() {
    // The scene may lack this object, in which case _AFTCallbacks stays as it was. The same name
    // is passed to RequestConversionData below, so the two must stay in step.
    if (const auto receiver = GameObject::Find(AppsFlyerTrackerCallbacks::kObjectName)) {
        DeviceReports::Current()._AFTCallbacks = receiver->GetComponent<AppsFlyerTrackerCallbacks>();
    }
    Attribution& attribution = Attribution::Current();
    attribution.Start(Application::settings().identifier, Setting("Keys", "AttributionDeveloperKey"));
    attribution.RequestConversionData(AppsFlyerTrackerCallbacks::kObjectName);
    attribution.TrackRichEvent("ACTIVATED_APP", {{"fb_content_id", "zvk_activated"}});
}

// A service that fails does not keep the others, or the game, from starting.
void ConnectPlatformServices() {
    // The braces need every step to have the same type, a plain function without parameters or
    // result. A lambda has to be converted to a function pointer before it can join the list.
    for (const auto step : {initOrvoPlatform, StoragePermission::CheckPermission, initGCloudVoice,
                            initRealTimeVoicePlatform, initUMCamera, initFireBase}) {
        // The guard is around the single step and not around the loop, which is what lets the
        // later steps run after a failure.
        Guarded("ConnectPlatformServices", step);
    }
}

}  // namespace kavrix
