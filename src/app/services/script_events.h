// The platform's events that need more than BaseProcLua::Forward on their way to the scripts' module "ProcessBase".
// All are dropped while there has been no Lua process. docs/scripting.md lists every event with its arguments.
#pragma once

#include <memory>

#include "platform/sdk/sdk_args.h"

namespace kavrix {

class Texture2D;
enum class VoiceCompletion;
struct PushMessage;

class ScriptEvents {
public:
    // The three forms in which a message of the account SDK is passed on.
    static void ForwardTexts(const char* event, const SdkArgs& args);
    static void ForwardFirstText(const char* event, const SdkArgs& args);
    static void ForwardWithoutTexts(const char* event, const SdkArgs& args);

    static void ForwardTelephoneEvent(const char* event);
    static void ForwardRoomEvent(const char* event, VoiceCompletion code, const std::string& roomName, int memberID);
    static void OnMessageReceived(const PushMessage& message);
    // The scripts get the picture padded to a square; none when the pick failed or the picture is too large.
    static void OnImagePicked(const std::shared_ptr<Texture2D>& picture);
};

}  // namespace kavrix
