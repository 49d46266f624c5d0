/*
 * Turns the lines of the native account SDK into calls on the module classes. Awake() records the
 * component for the run and starts the native plug-in, which needs the activity and a listener.
 * From then on MsgReceiver() splits each line, finds the module in kRoutes and leaves the message
 * and its arguments to that module's DoMessageProcess().
 */
#include "platform/orvo.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "platform/sdk/google_platform.h"
#include "platform/sdk/ios_platform.h"
#include "platform/sdk/mobile_mail_platform.h"
#include "platform/sdk/orvo_platform.h"
#include "platform/sdk/permission_manager.h"
#include "platform/sdk/telephone_verify_platform.h"
#include "platform/services/facebook_platform.h"
#include "platform/services/real_time_voice_platform.h"
#include "platform/services/social_platforms.h"

namespace kavrix {
namespace {

struct OrvoState {
    Handle<Orvo> mInstance;
    NativeHandle activity;
    NativeHandle mUI;
    std::shared_ptr<Orvo::EventListner> listener;
};

struct Route {
    std::string_view module;
    // A function instead of an object, so that the table can be constexpr and a module's
    // Instance() is called only when a line for it arrives.
    MessageReceiver& (*receiver)();
};

template <class Module>
MessageReceiver& ReceiverOf() {
    return Module::Instance();
}

// PLATFORM_BREVANT_AGENT has no route on purpose.
constexpr Route kRoutes[] = {
    {Orvo::PERMISSIONMANARGER_AGENT, ReceiverOf<PermissionManager>},
    {Orvo::PLATFORM_ORVO_AGENT, ReceiverOf<OrvoPlatform>},
    {Orvo::PLATFORM_GOOGLE_AGENT, ReceiverOf<GooglePlatform>},
    {Orvo::PLATFORM_FACEBOOK_AGENT, ReceiverOf<FacebookPlatform>},
    {Orvo::PLATFORM_IOS_AGENT, ReceiverOf<IOSPlatform>},
    {Orvo::PLATFORM_TWITTER_AGENT, ReceiverOf<TwitterPlatform>},
    {Orvo::PALTFORM_TELEPHONE_VERIFY_AGENT, ReceiverOf<TelephoneVerifyPlatform>},
    {Orvo::PLATFORM_INSTAGRAM_AGENT, ReceiverOf<InstagramPlatform>},
    {Orvo::PLATFORM_MOBILEMAIL_AGENT, ReceiverOf<MobileMailPlatform>},
    {Orvo::PLATFORM_REAL_TIME_VOICE_AGENT, ReceiverOf<RealTimeVoicePlatform>},
};

}  // namespace

Handle<Orvo> Orvo::Instance() { return PerRun<OrvoState>().mInstance; }

const NativeHandle& Orvo::GetUnityActivety() {
    NativeHandle& activity = PerRun<OrvoState>().activity;
    // Fetched at the first use and kept for the run; while it is still null, the next call tries
    // again.
    if (!activity) activity = NativeHandle::CurrentActivity();
    return activity;
}

void Orvo::Awake() {
    PerRun<OrvoState>().mInstance = *this;
    DontDestroyOnLoad(gameObject());
    InitUnityPlugin();
    FacebookPlatform::SetDoubleLogin(true);
}

void Orvo::InitUnityPlugin() {
    auto& state = PerRun<OrvoState>();
    // The run's state holds a share of the listener beside the plug-in object that was given it. A
    // second call replaces both.
    state.listener = std::make_shared<EventListner>(*this);
    state.mUI = SdkClass("unity.UnityPlugin").New(GetUnityActivety().value(), state.listener);
}

void Orvo::MsgReceiver(const std::string& receivermsg) {
    // "1@@@5@@@a###b" reaches OrvoPlatform as message "5" with the arguments "a" and "b", and
    // "1@@@5" as the same message with none. Empty parts are skipped, so an argument left empty
    // moves the later ones forward. Fields after the third are ignored.
    const TextList fields = Split(receivermsg, DELIMITER_CHARS, EmptyParts::Skip);
    if (fields.size() < 2) return;
    const auto route = std::ranges::find(kRoutes, fields[0], &Route::module);
    // A line for module 3 ends here, having no route.
    if (route == std::end(kRoutes)) return;
    const SdkArgs args = fields.size() > 2 ? Split(fields[2], DELIMITER_CHARS_V, EmptyParts::Skip) : SdkArgs();
    route->receiver().DoMessageProcess(fields[1], args);
}

void Orvo::Describe(Type<Orvo>& type) {
    // The SDK finds the method by this text, so it must stay registered under kReceiverMethod.
    type.Extends<Behaviour>().NativeOnly().Method(kReceiverMethod, &Orvo::MsgReceiver, Native);
}

void Orvo::EventListner::Describe(Type<EventListner>& type) {
    type.Extends<Object>().NativeOnly().Method("onButtonClicked", &EventListner::onButtonClicked, Native);
}

}  // namespace kavrix
