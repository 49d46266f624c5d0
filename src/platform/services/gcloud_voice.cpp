/*
 * Puts the voice engine behind a manager for scripts and a component for the scene. The manager
 * looks the engine up on each call and keeps only what was last requested, so its operations each
 * handle a missing engine themselves. The component initialises the native side in Start, then
 * keeps its own handle for polling and for pause and resume. Joining a room only sends a request;
 * the outcome arrives later as an event, delivered while the component polls.
 */
#include "platform/services/gcloud_voice.h"

#include "app/process/base_proc_lua.h"
#include "app/settings/proj_setting_reader.h"
#include "engine/base/format.h"
#include "engine/base/service.h"
#include "engine/device/native_bridge.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Serves as the whole answer when there is no engine and as the prefix when Init fails, as in
// "GVoiceInitError, code = X". Callers that test for failure should match the start of the text or
// compare with "success".
constexpr const char* kInitError = "GVoiceInitError";
// OpenMic's answer without an engine; it must stay different from 0, which means success.
constexpr int kNoEngine = -1;

std::string Setting(const char* key) { return ProjSettingReader::Instance().getValue("Voice", key, ""); }

}  // namespace

GCloudVoice_RealTime_Mgr& GCloudVoice_RealTime_Mgr::GetInstance() { return PerRun<GCloudVoice_RealTime_Mgr>(); }

// Looked up anew each time, so an engine registered after the manager was created is still found.
// The template argument needs its namespace because, inside the class, the plain name means this
// method.
VoiceEngine* GCloudVoice_RealTime_Mgr::VoiceEngine() const { return FindService<kavrix::VoiceEngine>(); }

std::string GCloudVoice_RealTime_Mgr::GCloudVoice_SetInfo(const std::string& playerid) {
    // Tested before the settings are read. The longer form tests again because scripts can call it
    // directly.
    if (!VoiceEngine()) return kInitError;
    return GCloudVoice_SetInfo(Setting("GVOICE_APPID"), Setting("GVOICE_KEY"), playerid);
}

std::string GCloudVoice_RealTime_Mgr::GCloudVoice_SetInfo(const std::string& appid, const std::string& key,
                                                          const std::string& playerid) {
    auto* engine = VoiceEngine();
    if (!engine) return kInitError;
    EngineLog::Info("GCloudVoice, Info Setting.");
    // The key is the one argument that is not written to the log; keep it so when extending this
    // line.
    EngineLog::Info(Format("GCloudVoice, appid = {0}, playerid = {1}", appid, playerid));
    // The ids go in before Init, so that it starts with them in place.
    engine->SetAppInfo(appid, key, playerid);
    if (const int result = engine->Init(); result != 0) {
        const std::string name = engine->NameOfError(result);
        EngineLog::Error("GCloud Set Project Info Failed, error code = " + name);
        return Format("{0}, code = {1}", kInitError, name);
    }
    EngineLog::Info("GCloud Set Project Info Success, pid = " + playerid);
    return "success";
}

// True means that an engine was there to ask, not that the mode was changed: the engine's own
// result is not looked at.
bool GCloudVoice_RealTime_Mgr::GCloudVoice_SetMode_RealTime() {
    auto* engine = VoiceEngine();
    if (engine) engine->SetRealTimeMode();
    return engine != nullptr;
}

void GCloudVoice_RealTime_Mgr::JoinRoom(const std::string& roomName, int timeout) {
    auto* engine = VoiceEngine();
    if (!engine) return;
    m_roomName = roomName;
    engine->JoinTeamRoom(roomName, timeout);
}

// Shared body of AnchorJoin and AudienceJoin. Role and room are stored before the request goes
// out, because the demo panel's JoinAgain reads both back to repeat a join that timed out.
void GCloudVoice_RealTime_Mgr::JoinAs(VoiceRole role, const std::string& roomName, int timeout) {
    auto* engine = VoiceEngine();
    if (!engine) return;
    m_roomName = roomName;
    m_state = role;
    engine->JoinBroadcastRoom(roomName, role, timeout);
}

void GCloudVoice_RealTime_Mgr::QuitRoom(const std::string& roomName, int timeout) {
    if (auto* engine = VoiceEngine()) engine->QuitRoom(roomName, timeout);
}

int GCloudVoice_RealTime_Mgr::OpenMic() {
    auto* engine = VoiceEngine();
    if (!engine) return kNoEngine;
    // Set before the engine answers, so it records the request even if the returned code is not 0.
    // Without an engine it keeps its former value.
    m_MicLevelEnabel = true;
    return engine->OpenMic();
}

void GCloudVoice_RealTime_Mgr::CloseMic() {
    auto* engine = VoiceEngine();
    if (!engine) return;
    m_MicLevelEnabel = false;
    engine->CloseMic();
}

void GCloudVoice_RealTime_Mgr::OpenSpeaker() {
    if (auto* engine = VoiceEngine()) engine->OpenSpeaker();
}

void GCloudVoice_RealTime_Mgr::CloseSpeaker() {
    if (auto* engine = VoiceEngine()) engine->CloseSpeaker();
}

// The value goes to the engine as it is; no range is applied here.
void GCloudVoice_RealTime_Mgr::SetSpeakerVolume(int value) {
    if (auto* engine = VoiceEngine()) engine->SetSpeakerVolume(value);
}

void GCloudVoice_RealTime_Mgr::Describe(Type<GCloudVoice_RealTime_Mgr>& type) {
    using Self = GCloudVoice_RealTime_Mgr;
    using Text = const std::string&;
    // GCloudVoice_SetInfo is registered twice under one name. Overload selects each form by its
    // parameter types, since a bare member pointer would be ambiguous.
    type.Extends<Object>()
        .Static("GetInstance", &Self::GetInstance)
        .RunField("m_state", &Self::m_state)
        .RunField("m_roomName", &Self::m_roomName)
        .RunField("m_MicLevelEnabel", &Self::m_MicLevelEnabel)
        .Property("VoiceEngine", &Self::VoiceEngine)
        .Method("GCloudVoice_SetInfo", Overload<Text>(&Self::GCloudVoice_SetInfo))
        .Method("GCloudVoice_SetInfo", Overload<Text, Text, Text>(&Self::GCloudVoice_SetInfo))
        .Method("GCloudVoice_SetMode_RealTime", &Self::GCloudVoice_SetMode_RealTime)
        .Method("JoinRoom", &Self::JoinRoom)
        .Method("AnchorJoin", &Self::AnchorJoin)
        .Method("AudienceJoin", &Self::AudienceJoin)
        .Method("QuitRoom", &Self::QuitRoom)
        .Method("OpenMic", &Self::OpenMic)
        .Method("CloseMic", &Self::CloseMic)
        .Method("OpenSpeaker", &Self::OpenSpeaker)
        .Method("CloseSpeaker", &Self::CloseSpeaker)
        .Method("SetSpeakerVolume", &Self::SetSpeakerVolume);
}

void GCloudVoice_Main::Start() {
    const NativeHandle entry = NativeHandle::Class(VoiceEngine::kEntryClass).CallForObject("getInstance");
    const Value activity = NativeHandle::CurrentActivity().value();
    EngineLog::Info("GCloudVoice, GVoice Object All Get");
    EngineLog::Info(Format("GCloudVoice, Init GVoice, activity : {0}, GVoice : {1}", activity, entry.value()));
    // The native init call is made inside the arguments of this log line, so removing the line
    // would also remove the initialisation. Its code is only logged, and Start goes on whatever it
    // is.
    EngineLog::Info(Format("GCloudVoice, Init GVoice Finish. code = {0}", entry.Call<int>("init", activity, activity)));
    // Looked up once, after init. If it is null here, Update and OnApplicationPause do nothing for
    // the engine, as no later step looks again.
    m_voiceengine = FindService<VoiceEngine>();
}

void GCloudVoice_Main::Update() {
    if (m_voiceengine) m_voiceengine->Poll();
}

void GCloudVoice_Main::OnApplicationPause(bool paused) {
    EngineLog::Info(Format("Voice OnApplicationPause: {0}", paused));
    if (!m_voiceengine) return;
    if (paused) return m_voiceengine->Pause();
    m_voiceengine->Resume();
    // Scripts are told only on resuming, and after Resume, so their handler runs when the engine
    // has already been asked to continue.
    BaseProcLua::Forward("OnGCloudVoiceResume");
}

void GCloudVoice_Main::Describe(Type<GCloudVoice_Main>& type) { type.Extends<Behaviour>().NativeOnly(); }

}  // namespace kavrix
