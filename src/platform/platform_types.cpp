/*
 * Enters the platform classes in the type registry, under the names by which scripts and scenes
 * know them. RegisterPlatformTypes() is the one way in: it registers the commands, then the voice
 * types, then the remaining classes.
 */
#include "platform/platform_types.h"

#include "engine/reflect/type.h"
#include "platform/orvo.h"
#include "platform/sdk/google_platform.h"
#include "platform/sdk/ios_platform.h"
#include "platform/sdk/orvo_function.h"
#include "platform/sdk/orvo_platform.h"
#include "platform/sdk/telephone_verify_platform.h"
#include "platform/services/apps_flyer_tracker_callbacks.h"
#include "platform/services/facebook_platform.h"
#include "platform/services/gcloud_voice.h"
#include "platform/services/gcloud_voice_demo.h"
#include "platform/webplugin/vq_plugin.h"

namespace kavrix {
namespace {

// Both enums are opened in the same scope, which keeps the entries short but means that an
// enumerator name found in both would not compile.
void RegisterVoiceTypes(TypeRegistry& types) {
    using enum VoiceRole;
    using enum VoiceCompletion;
    // The enumerators are listed by hand, so a new one stays unknown to the registry until it gets
    // an entry here.
    types.AddEnum<VoiceRole>("Engine.VoiceRole", {{"None", None}, {"Anchor", Anchor}, {"Audience", Audience}})
        .AddEnum<VoiceCompletion>("Engine.VoiceCompletion", {{"JoinSuccess", JoinSuccess},
                                                             {"JoinTimeout", JoinTimeout},
                                                             {"JoinServerError", JoinServerError},
                                                             {"JoinFailure", JoinFailure},
                                                             {"NetworkError", NetworkError},
                                                             {"QuitSuccess", QuitSuccess},
                                                             {"RoomOffline", RoomOffline}})
        .Add<VoiceEngine>("Engine.VoiceEngine")
        .Add<GCloudVoice_RealTime_Mgr>("GCloudVoice_RealTime_Mgr")
        .Add<GCloudVoice_Main>("GCloudVoice_Main")
        .Add<GCloudVoice_Demo>("GCloudVoice_Demo");
}

}  // namespace

void RegisterPlatformTypes(TypeRegistry& types) {
    OrvoAdditionalProtocols::RegisterCommands(types);
    RegisterVoiceTypes(types);
    // The names are texts of their own: renaming or moving a C++ class does not change them, and
    // changing one breaks whatever looks the class up by it. Receiving SDK messages takes no entry
    // in this list; PermissionManager, for one, has a route in orvo.cpp but does not appear here.
    types.Add<JsonData>("JsonData")
        .Add<Orvo>("OrvoSDK.Orvo")
        .Add<Orvo::EventListner>("OrvoSDK.Orvo.EventListner")
        .Add<OrvoFunction>("OrvoSDK.OrvoFunction")
        .Add<OrvoPlatform>("OrvoSDK.Platform.OrvoPlatform")
        .Add<TelephoneVerifyPlatform>("OrvoSDK.Platform.TelephoneVerifyPlatform")
        .Add<GooglePlatform>("OrvoSDK.Platform.GooglePlatform")
        .Add<IOSPlatform>("OrvoSDK.Platform.IOSPlatform")
        .Add<FacebookPlatform>("OrvoSDK.Platform.FacebookPlatform")
        .Add<FacebookRequestData>("OrvoSDK.Platform.FacebookRequestData")
        .Add<AppsFlyerTrackerCallbacks>("AppsFlyerTrackerCallbacks")
        .Add<VQPlugin>("VQPlugin");
}

}  // namespace kavrix
