/*
 * Turns what the SDKs and the device report into calls on the current Lua process. Most events go
 * through BaseProcLua::Forward, after their arguments have been cut down or turned into texts. A
 * pushed message calls the process directly, and a picked picture is first made square.
 */
#include "app/services/script_events.h"

#include "app/process/base_proc_lua.h"
#include "app/services/picture_shapes.h"
#include "core/vq_debug.h"
#include "engine/device/push_messaging.h"
#include "engine/device/voice_engine.h"
#include "engine/render/texture.h"

namespace kavrix {

void ScriptEvents::ForwardTexts(const char* event, const SdkArgs& args) { BaseProcLua::Forward(event, args); }

// Only the first argument is passed on. Without one the event is logged as an error and the
// scripts do not hear of it.
void ScriptEvents::ForwardFirstText(const char* event, const SdkArgs& args) {
    if (!args || args->empty()) return VQDebug::LogErrorFormat("{0} came without an argument", event);
    BaseProcLua::Forward(event, args->front());
}

void ScriptEvents::ForwardWithoutTexts(const char* event, const SdkArgs&) { BaseProcLua::Forward(event); }

void ScriptEvents::ForwardTelephoneEvent(const char* event) {
    if (!BaseProcLua::Instance()) return;
    VQDebug::LogFormat("[{0}]", event);
    BaseProcLua::Forward(event);
}

// The scripts get one list of three texts, in this order: code, room, member.
void ScriptEvents::ForwardRoomEvent(const char* event, VoiceCompletion code, const std::string& roomName,
                                    int memberID) {
    BaseProcLua::Forward(event, TextList{ToText(code), roomName, ToText(memberID)});
}

void ScriptEvents::OnMessageReceived(const PushMessage& message) {
    const auto process = BaseProcLua::Instance();
    // A message that carries no notification has no body to show and is dropped, as is one that
    // comes before the Lua class exists.
    if (!process || process->LuaClass().IsNil() || !message.notification) return;
    process->CallProcessBase("OnMessageReceived", message.notification->body);
}

void ScriptEvents::OnImagePicked(const std::shared_ptr<Texture2D>& picture) {
    if (!BaseProcLua::Instance()) return;
    std::shared_ptr<Texture2D> square = picture;
    if (picture && picture->width() != picture->height()) {
        // Cleared before the attempt, so that a failed padding leaves no picture. One of 3000 x
        // 5000 would need a side above 4096, PadToSquare throws, and the scripts get the event
        // without a picture.
        square = nullptr;
        Guarded("OnImagePicked",
                [&] { square = std::make_shared<Texture2D>(PadToSquare(picture->ToBitmap()), TextureFormat::RGB24); });
    }
    square ? BaseProcLua::Forward("OnImagePicked", square) : BaseProcLua::Forward("OnImagePicked");
}

}  // namespace kavrix
