// The receiving end of the native account SDK, on a scene object that lasts for the run. The SDK answers in lines of
// the form `module@@@message@@@argument###argument`, which this hands to the class of that module.
#pragma once

#include <string>

#include "engine/device/native_bridge.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class Orvo : public Behaviour {
public:
    // Where the SDK sends its lines: the start scene must give the component's object this name.
    static constexpr const char* kObjectName = "Orvo";
    static constexpr const char* kReceiverMethod = "MsgReceiver";
    static constexpr const char* DELIMITER_CHARS = "@@@";
    static constexpr const char* DELIMITER_CHARS_V = "###";

    static constexpr const char* PERMISSIONMANARGER_AGENT = "0";
    static constexpr const char* PLATFORM_ORVO_AGENT = "1";
    static constexpr const char* PLATFORM_GOOGLE_AGENT = "2";
    static constexpr const char* PLATFORM_BREVANT_AGENT = "3";
    static constexpr const char* PLATFORM_FACEBOOK_AGENT = "4";
    static constexpr const char* PLATFORM_IOS_AGENT = "5";
    static constexpr const char* PLATFORM_TWITTER_AGENT = "6";
    static constexpr const char* PALTFORM_TELEPHONE_VERIFY_AGENT = "7";
    static constexpr const char* PLATFORM_INSTAGRAM_AGENT = "8";
    static constexpr const char* PLATFORM_MOBILEMAIL_AGENT = "9";
    static constexpr const char* PLATFORM_REAL_TIME_VOICE_AGENT = "10";

    // The kinds of a network error, and the two codes that have a meaning.
    static constexpr const char* NETWORK_ERROR_EXCEPTION = "1";
    static constexpr const char* NETWORK_ERROR_CODE = "2";
    static constexpr const char* NETWORK_NOT_FOUND = "-1";
    static constexpr const char* NETWORK_CONNECT_HOST_FAIL = "-100";

    // Stands for the native interface "com.brevant.orvo.unity.UnityPlugin$Listner".
    class EventListner : public Object {
    public:
        explicit EventListner(Handle<Orvo> receiver) : mReceiver(receiver) {}

        void onButtonClicked() { mReceiver->onButtonClicked(); }

        static void Describe(Type<EventListner>& type);

    private:
        Handle<Orvo> mReceiver;
    };

    static Handle<Orvo> Instance();
    static const NativeHandle& GetUnityActivety();

    // A line that is malformed, or of an unknown module, is dropped.
    void MsgReceiver(const std::string& receivermsg);
    void InitUnityPlugin();
    // The native plug-in insists on a listener; the game has no use for what it reports.
    void onButtonClicked() {}

    static void Describe(Type<Orvo>& type);

protected:
    void Awake() override;
};

}  // namespace kavrix
