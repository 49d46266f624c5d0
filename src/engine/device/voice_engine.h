// A real-time voice chat engine. The host may provide one (see service.h). Results are 0 for success; joining and
// quitting complete later, through the two events, inside `Poll`.
#pragma once

#include <string>

#include "engine/reflect/event.h"
#include "engine/reflect/object.h"

namespace kavrix {

enum class VoiceRole { None, Anchor, Audience };

// An engine may report further codes.
enum class VoiceCompletion {
    JoinSuccess = 1,
    JoinTimeout = 2,
    JoinServerError = 3,
    JoinFailure = 4,
    NetworkError = 5,
    QuitSuccess = 6,
    RoomOffline = 22,
};

class VoiceEngine : public Object {
public:
    using CompletionEvent = Event<VoiceCompletion, const std::string& /*roomName*/, int /*memberID*/>;

    // The native class that must be given the activity before an engine is used.
    static constexpr const char* kEntryClass = "com.kavrix.voice.EngineEntry";

    virtual void SetAppInfo(const std::string& appId, const std::string& key, const std::string& openId) = 0;
    virtual int Init() = 0;
    virtual std::string NameOfError(int result) const = 0;
    virtual void SetRealTimeMode() = 0;

    virtual void Poll() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;

    virtual int JoinTeamRoom(const std::string& roomName, int timeoutMs) = 0;
    virtual int JoinBroadcastRoom(const std::string& roomName, VoiceRole role, int timeoutMs) = 0;
    virtual int QuitRoom(const std::string& roomName, int timeoutMs) = 0;

    virtual int OpenMic() = 0;
    virtual void CloseMic() = 0;
    virtual void OpenSpeaker() = 0;
    virtual void CloseSpeaker() = 0;
    virtual void SetSpeakerVolume(int volume) = 0;
    virtual int GetMicLevel() = 0;

    static void Describe(Type<VoiceEngine>& type);

    CompletionEvent joinRoomComplete;
    CompletionEvent quitRoomComplete;
};

}  // namespace kavrix
