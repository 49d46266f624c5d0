// Real-time voice rooms: the manager through which scripts use the voice engine, and the component that keeps that
// engine running. Without an engine, the room, microphone and speaker operations do nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/device/voice_engine.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class GCloudVoice_RealTime_Mgr : public Object {
public:
    static GCloudVoice_RealTime_Mgr& GetInstance();

    // Null when the device has none.
    kavrix::VoiceEngine* VoiceEngine() const;

    // "success", or an error text. The short form takes GVOICE_APPID and GVOICE_KEY from the project settings' [Voice].
    std::string GCloudVoice_SetInfo(const std::string& playerid);
    std::string GCloudVoice_SetInfo(const std::string& appid, const std::string& key, const std::string& playerid);
    bool GCloudVoice_SetMode_RealTime();

    // Time-outs are in milliseconds. Each ends in one of the engine's completion events.
    void JoinRoom(const std::string& roomName, int timeout);
    void AnchorJoin(const std::string& roomName, int timeout) { JoinAs(VoiceRole::Anchor, roomName, timeout); }
    void AudienceJoin(const std::string& roomName, int timeout) { JoinAs(VoiceRole::Audience, roomName, timeout); }
    void QuitRoom(const std::string& roomName, int timeout);

    // 0 for success.
    int OpenMic();
    void CloseMic();
    void OpenSpeaker();
    void CloseSpeaker();
    void SetSpeakerVolume(int value);

    static void Describe(Type<GCloudVoice_RealTime_Mgr>& type);

    // What was asked for last; quitting changes none of it.
    VoiceRole m_state = VoiceRole::None;
    std::optional<std::string> m_roomName;
    bool m_MicLevelEnabel = false;

private:
    void JoinAs(VoiceRole role, const std::string& roomName, int timeout);
};

// Starts the voice engine's native side, pauses it with the application, and pumps its events: without this component
// no completion is ever heard.
class GCloudVoice_Main : public Behaviour {
public:
    static void Describe(Type<GCloudVoice_Main>& type);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void Update() override;

    Handle<VoiceEngine> m_voiceengine;
};

}  // namespace kavrix
