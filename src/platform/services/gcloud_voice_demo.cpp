/*
 * Draws a panel whose buttons call the voice manager and whose text area shows both the presses
 * and the replies. Replies come through two listeners that Start adds to the engine and OnDestroy
 * removes. Both directions write to one per-run log through Append, which limits its length. A
 * join that times out is repeated straight on the engine, with the role and room that the manager
 * remembers.
 */
#include "platform/services/gcloud_voice_demo.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/device/screen.h"
#include "engine/gui/gui.h"
#include "engine/reflect/type.h"
#include "platform/services/gcloud_voice.h"

namespace kavrix {
namespace {

constexpr const char* kTestRoom = "VQ_TestRoom";
constexpr int kTimeoutMs = 5000;

constexpr int kFontSize = 30;
constexpr float kButtonHeight = 120;
constexpr float kLogViewHeight = 100;
constexpr float kRowGap = 10;

GCloudVoice_RealTime_Mgr& Manager() { return GCloudVoice_RealTime_Mgr::GetInstance(); }

void Append(std::string_view text) {
    std::string& log = GCloudVoice_Demo::panel()._textArea_str;
    log += text;
    // Drops the oldest text in whole code points, so that no UTF-8 character is cut in half. With
    // a limit of 16384 bytes, a log of 16389 has 5 too many; if it begins with three-byte
    // characters, start moves to 3 and then 6, leaving 16383.
    std::size_t start = 0;
    while (log.size() - start > GCloudVoice_Demo::kLongestLog) NextCodePoint(log, start);
    log.erase(0, start);
}

void AppendAndLog(std::string_view text) {
    Append(text);
    EngineLog::Info(text);
}

// The SDK's demo panel is always drawn, so getting out of its way is enough.
void HandOver() { GCloudVoice_Demo::panel()._UI_Enable = false; }

// Needs no panel object, unlike the join handler, because quitting is only reported and never
// retried.
void OnQuitRoomComplete(VoiceCompletion code, const std::string& roomName, int memberID) {
    EngineLog::Info("On Quit Room With " + EnumName(code));
    Append("\r\n");
    AppendAndLog(Format("OnQuitRoomComplete ret={0} roomName:{1} memberID:{2}", EnumName(code), roomName, memberID));
}

// The order here is the order on screen. The actions are plain function pointers and cannot
// capture anything, so they reach their state through panel() and Manager().
constexpr GCloudVoice_Demo::Button kButtons[] = {
    {"清除訊息", "", [] { GCloudVoice_Demo::panel()._textArea_str.clear(); }},
    {"切換 Orvo SDK Demo", "", HandOver},
    {"加入團隊房間(都可說話, max 20人)", "\n加入團隊語音房間, roomname : VQ_TestRoom",
     [] { Manager().JoinRoom(kTestRoom, kTimeoutMs); }},
    {"加入主播房間(可說話, max 5人)", "\n加入主播房間(可說話, max 5人), roomname : VQ_TestRoom",
     [] { Manager().AnchorJoin(kTestRoom, kTimeoutMs); }},
    {"加入主播房間(僅可收聽, 無限人數)", "\n加入主播房間(僅可收聽, 無限人數), roomname : VQ_TestRoom",
     [] { Manager().AudienceJoin(kTestRoom, kTimeoutMs); }},
    {"離開房間", "\n離開房間", [] { Manager().QuitRoom(kTestRoom, kTimeoutMs); }},
    {"打開麥克風", "\n打開麥克風", [] { Manager().OpenMic(); }},
    {"關閉麥克風", "\n關閉麥克風", [] { Manager().CloseMic(); }},
    {"打開收音", "\n打開收音", [] { Manager().OpenSpeaker(); }},
    {"關閉收音", "\n關閉收音", [] { Manager().CloseSpeaker(); }},
};

}  // namespace

void GCloudVoice_Demo::Button::Press() const {
    // The note comes first, so the log shows the press before anything that the action adds. It
    // also means that the clearing button leaves the log empty.
    Append(note);
    action();
}

GCloudVoice_Demo::Panel& GCloudVoice_Demo::panel() { return PerRun<Panel>(); }

std::span<const GCloudVoice_Demo::Button> GCloudVoice_Demo::buttons() { return kButtons; }

void GCloudVoice_Demo::Start() {
    AppendAndLog("GCloudVoice_Demo Start");
    m_voiceengine = Manager().VoiceEngine();
    // The handle stays null and no listener is added; OnDestroy and Update test for this.
    if (!m_voiceengine) return AppendAndLog("GCloudVoice Init Callback Failed, GetEngine Null.");
    // The listener holds a bare pointer to this object, so its id is kept for OnDestroy to remove
    // it before the object goes away.
    _joinListener =
        m_voiceengine->joinRoomComplete.AddListener(std::bind_front(&GCloudVoice_Demo::OnJoinRoomComplete, this));
    _quitListener = m_voiceengine->quitRoomComplete.AddListener(OnQuitRoomComplete);
}

void GCloudVoice_Demo::OnDestroy() {
    if (!m_voiceengine) return;
    m_voiceengine->joinRoomComplete.RemoveListener(_joinListener);
    m_voiceengine->quitRoomComplete.RemoveListener(_quitListener);
}

void GCloudVoice_Demo::Update() {
    if (!m_voiceengine || !Manager().m_MicLevelEnabel) return;
    // Runs on every update while the microphone flag is set, so continuous speech adds lines
    // quickly and pushes older messages out of the log.
    if (const int level = m_voiceengine->GetMicLevel(); level > 0) Append(Format("\r\n miclevel:{0}", level));
}

void GCloudVoice_Demo::OnGUI() {
    if (!panel()._UI_Enable) return;
    const Vector2 screen(Screen::width(), Screen::height());
    // On a 1366 by 768 screen the area is 1297 by 748, its corner is at (34.5, 10), and the rows
    // are about 1167 wide.
    const Vector2 size{std::floor(0.95f * screen.x), screen.y - 20};
    const Vector2 corner = (screen - size) / 2;
    Gui::WithSkin({.fontSize = kFontSize, .scrollbarSize = 0.05f * screen.x}, [&] {
        Gui::Area({corner.x, corner.y, size.x, size.y},
                  [&] { Gui::ScrollView(_gui_scrollPosition, [&] { DrawRows(0.9f * size.x); }); });
    });
}

void GCloudVoice_Demo::DrawRows(float width) {
    // The log scrolls inside its own fixed height, so a long text does not push the buttons down.
    Gui::ScrollView(_gui_textarea_scrollPosition, [] { Gui::TextArea(panel()._textArea_str); },
                    {.width = width, .height = kLogViewHeight});
    for (const Button& button : buttons()) {
        Gui::Space(kRowGap);
        if (Gui::Button(button.label, {.width = width, .height = kButtonHeight})) button.Press();
    }
}

void GCloudVoice_Demo::OnJoinRoomComplete(VoiceCompletion code, const std::string& roomName, int memberID) {
    const std::string name = EnumName(code);
    EngineLog::Info("On Join Room With " + name);
    EngineLog::Info(Format("OnJoinRoomComplete ret={0} roomName:{1} memberID:{2}", name, roomName, memberID));
    Append(Format("\r\nOnJoinRoomComplete ret={0}, roomName:{1} memberID:{2}\n", name, roomName, memberID));
    // Only a time-out is retried; other codes are just reported. A retry that times out as well
    // comes back here.
    if (code == VoiceCompletion::JoinTimeout) JoinAgain();
}

void GCloudVoice_Demo::JoinAgain() {
    const VoiceRole role = Manager().m_state;
    const std::string roleName = EnumName(role);
    Append(Format("Timeout goto relogin, state = {0}.\n", ToUpper(roleName)));
    // Only the two broadcast roles can be repeated; with any other role, the line above is all
    // that happens.
    if (role != VoiceRole::Anchor && role != VoiceRole::Audience) return;

    Append(Format("{0} Login Again.\n", ToUpper(roleName)));
    const std::string room = Manager().m_roomName.value_or("");
    // Calls the engine directly because the manager's join methods return nothing and the result
    // is logged below. The manager's role and room already hold these values.
    const int result = m_voiceengine->JoinBroadcastRoom(room, role, kTimeoutMs);
    Append("\n\n");
    AppendAndLog(Format("{0}Join ret={1}", roleName, result));
    Append(Format(", room name = {0}\n", room));
}

void GCloudVoice_Demo::Describe(Type<GCloudVoice_Demo>& type) { type.Extends<Behaviour>().NativeOnly(); }

}  // namespace kavrix
