// The ways between the game and its business: the store, install attribution, push topics and our web pages.
#include "app/process/base_proc_lua.h"
#include "app/services/device_reports.h"
#include "app/services/script_events.h"
#include "app/services/services_types.h"
#include "app/settings/proj_setting_reader.h"
#include "core/vq_debug.h"
#include "engine/device/attribution.h"
#include "engine/device/push_messaging.h"
#include "engine/reflect/type.h"
#include "platform/sdk/brevant_platform.h"
#include "platform/sdk/google_platform.h"
#include "platform/services/apps_flyer_tracker_callbacks.h"

namespace kavrix {
namespace {

using Text = const std::string&;

void InitGoogleIAB() {
    GooglePlatform::Instance().InitGoogleIAB(ProjSettingReader::Instance().getValue("Keys", "BillingPublicKey", ""));
}

// Keys and values belong together by position. Lists of unequal length send nothing, without an
// error, while a repeated key throws; in neither case is a part of the event tracked.
void SendAppsFlyerMessage(Text mode, const TextList& keys, const TextList& Values) {
    if (keys.size() != Values.size()) return;
    Attribution::EventValues values;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // emplace leaves an existing entry alone and reports it in second, which is how the
        // repeated key is noticed.
        if (!values.emplace(keys[i], Values[i]).second) throw std::invalid_argument("a key comes twice: " + keys[i]);
    }
    Attribution::Current().TrackRichEvent(mode, values);
}

// Whoever is told no hears of the data when it comes.
bool IsADSourceReady() {
    // Without callbacks there is nobody to ask for a resend, so the answer is simply no.
    const auto callbacks = DeviceReports::Current()._AFTCallbacks;
    if (!callbacks) return false;
    // The flag is set before the state is asked a second time. Data that arrives between the two
    // questions is thus answered with true, and not lost between a no and a flag set too late.
    if (!callbacks->ConversionDataIsReady()) callbacks->SetIsReceiveResend(true);
    return callbacks->ConversionDataIsReady();
}

// An empty text stands for the source as long as there are no callbacks.
std::string GetADSource() {
    const auto callbacks = DeviceReports::Current()._AFTCallbacks;
    return callbacks ? callbacks->GetADSource() : "";
}

// The change is a template argument, so that subscribing and unsubscribing share one handler for
// errors while each still is a plain function that can be registered.
template <void (PushMessaging::*change)(Text)>
void ChangeTopic(Text sTopic) {
    // A failure is logged and goes no further: the script goes on and gets no sign that the topic
    // was not changed.
    try {
        (PushMessaging::Current().*change)(sTopic);
    } catch (const std::exception& error) {
        VQDebug::LogException(error);
    }
}

void StartWebView(Text sPlayerName, int iSetID, int iVQWebType, Text lan, Text ctype, Text characterid) {
    BrevantPlatform::Instance().StartVQWeb(sPlayerName, ToText(iSetID), ToText(iVQWebType), lan, ctype, characterid);
}

}  // namespace

// The two telephone events are methods to the scripts but ignore the object they are called on.
// ForwardTelephoneEvent goes to the process that is current at that moment, and does nothing when
// there is none.
void DescribeOutreachServices(Type<BaseProcLua>& type) {
    type.Static("InitGoogleIAB", &InitGoogleIAB)
        .Static("SendAppsFlyerMessage", &SendAppsFlyerMessage)
        .Static("IsADSourceReady", &IsADSourceReady)
        .Static("GetADSource", &GetADSource)
        .Static("FireBase_Subscribe", &ChangeTopic<&PushMessaging::Subscribe>)
        .Static("FireBase_Unsubscribe", &ChangeTopic<&PushMessaging::Unsubscribe>)
        .Static("FireBase_GetToken", [] { return DeviceReports::Current().sFireBaseToken; })
        .Static("StartWebView", &StartWebView);

    // The events that scripts may raise themselves.
    type.Static("AppsFlyerADSourceChecking", &BaseProcLua::AppsFlyerADSourceChecking)
        .Method("doEventVerifyCodeTimeout",
                [](BaseProcLua&) { ScriptEvents::ForwardTelephoneEvent("doEventVerifyCodeTimeout"); })
        .Method("doEventBindFailLock",
                [](BaseProcLua&) { ScriptEvents::ForwardTelephoneEvent("doEventBindFailLock"); });
}

}  // namespace kavrix
