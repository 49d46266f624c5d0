/*
 * Drives the voice scripts, the polling component and the demo panel with a fake engine. The fake
 * turns calls into lines of text and completes a join when it is polled, so a test sets
 * joinResult, runs frames and compares the recorded lines in order. The Lua global voice is the
 * script manager, while the C++ member of the same name is the fake engine behind it.
 */
#include "app/process/base_proc_lua.h"
#include "desktop/services/desktop_devices.h"
#include "engine/base/format.h"
#include "engine/base/service.h"
#include "engine/base/text.h"
#include "platform/services/gcloud_voice.h"
#include "platform/services/gcloud_voice_demo.h"
#include "recorded_sdk_test.h"
#include "support/screen_test.h"
#include "support/served_content.h"
#include "support/user.h"

namespace kavrix::test {
namespace {

// Writes down what it is asked, and completes what the test tells it to.
class ScriptedVoiceEngine : public OfflineVoiceEngine {
public:
    void SetAppInfo(const std::string& app, const std::string& key, const std::string& id) override {
        Note("info {0} {1} {2}", app, key, id);
    }
    int Init() override { return initResult; }
    void SetRealTimeMode() override { Note("mode"); }
    void Poll() override {
        // The exchange empties joinResult before the listeners run, so one result completes one
        // join even when a listener joins again.
        if (const auto code = std::exchange(joinResult, {})) joinRoomComplete.Invoke(*code, "room", 7);
    }
    void Pause() override { Note("pause"); }
    void Resume() override { Note("resume"); }
    int JoinTeamRoom(const std::string& room, int ms) override { return Note("team {0} {1}", room, ms); }
    int JoinBroadcastRoom(const std::string& room, VoiceRole role, int ms) override {
        return Note("broadcast {0} {1} {2}", room, role, ms);
    }
    int QuitRoom(const std::string& room, int ms) override { return Note("quit {0} {1}", room, ms); }
    int OpenMic() override { return Note("mic on"); }
    void CloseMic() override { Note("mic off"); }
    void OpenSpeaker() override { Note("speaker on"); }
    void CloseSpeaker() override { Note("speaker off"); }
    void SetSpeakerVolume(int volume) override { Note("volume {0}", volume); }
    int GetMicLevel() override { return 12345; }

    int initResult = 0;
    std::optional<VoiceCompletion> joinResult;
    std::vector<std::string> asked;

private:
    template <class... Args>
    int Note(const char* format, const Args&... args) {
        asked.push_back(Format(format, args...));
        // 0 is the success code the scripts compare with, as in OpenMic() == 0.
        return 0;
    }
};

class Voice : public RecordedSdkTest {
protected:
    Voice() {
        Provide<VoiceEngine>(voice);
        Lua("voice = GCloudVoice_RealTime_Mgr.GetInstance()");
    }
    static void Press(int button) { GCloudVoice_Demo::buttons()[button].Press(); }

    std::shared_ptr<ScriptedVoiceEngine> voice = std::make_shared<ScriptedVoiceEngine>();
};

TEST_F(Voice, ScriptsDriveTheEngineWithTheKeysOfTheSettings) {
    AddResources({{"_projSettings.ini", "[Voice]\nGVOICE_APPID=42\nGVOICE_KEY=topsecret\n"}});
    // With one argument the id and key come from the settings. The room name and state still
    // describe "b" after it is quit.
    Lua(R"(
        local Mgr = GCloudVoice_RealTime_Mgr
        assert(voice:GCloudVoice_SetInfo("me") == "success" and voice:GCloudVoice_SetMode_RealTime())
        voice:JoinRoom("a", 1) voice:AudienceJoin("b", 2) voice:QuitRoom("b", 3)
        assert(Mgr.m_state == 2 and Mgr.m_roomName == "b")
        assert(voice:OpenMic() == 0 and Mgr.m_MicLevelEnabel)
        voice:CloseMic() voice:OpenSpeaker() voice:CloseSpeaker() voice:SetSpeakerVolume(80)
        assert(not Mgr.m_MicLevelEnabel))");
    EXPECT_THAT(voice->asked, ElementsAre("info 42 topsecret me", "mode", "team a 1", "broadcast b 2 2", "quit b 3",
                                          "mic on", "mic off", "speaker on", "speaker off", "volume 80"));
    EXPECT_FALSE(LogContains("topsecret"));

    voice->initResult = 1;
    // This form passes all three values, and a nonzero Init is reported both in the returned text
    // and in the error log.
    EXPECT_EQ(Lua("return voice:GCloudVoice_SetInfo('a', 'k', 'me')").text(), "GVoiceInitError, code = NotSupported");
    ExpectError("GCloud Set Project Info Failed, error code = NotSupported");
}

TEST_F(Voice, WithoutSettingsTheEngineIsGivenNoKeys) {
    AddResources({{"_projSettings.ini", "[Voice]\n"}});
    EXPECT_EQ(Lua("return voice:GCloudVoice_SetInfo('me')").text(), "success");
    // Three spaces stand between the words because the id and key between them are empty.
    EXPECT_THAT(voice->asked, ElementsAre("info   me"));
}

TEST_F(Voice, WithoutAnEngineNothingChanges) {
    Provide<VoiceEngine>(nullptr);
    Lua(R"(
        assert(voice:GCloudVoice_SetInfo("me") == "GVoiceInitError" and not voice:GCloudVoice_SetMode_RealTime())
        voice:AnchorJoin("a", 1)
        assert(voice:OpenMic() ~= 0 and voice.VoiceEngine == nil)
        assert(GCloudVoice_RealTime_Mgr.m_roomName == nil and GCloudVoice_RealTime_Mgr.m_state == 0))");
    EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(Voice, TheComponentPumpsAndPausesTheEngine) {
    BaseProcLua::New(EProcID::ProcessInGame);
    Lua("ProcessBase = {OnGCloudVoiceResume = function() told = true end}");
    Lua("voice.VoiceEngine.joinRoomComplete:AddListener(function(...) heard = table.concat({...}, ' ') end)");
    voice->joinResult = VoiceCompletion::JoinSuccess;
    RunFrames();
    // Nothing polls the engine yet, so the result set above is still waiting, and the component
    // below delivers it.
    EXPECT_TRUE(Lua("return heard").IsNil());

    GameObject::Create().AddComponent<GCloudVoice_Main>();
    RunFrames();
    EXPECT_EQ(Lua("return heard").text(), "1 room 7");
    Engine::NotifyPause(true);
    Engine::NotifyPause(false);
    EXPECT_THAT(voice->asked, ElementsAre("pause", "resume"));
    EXPECT_TRUE(Lua("return told").ToBool());
}

TEST_F(Voice, ThePanelJoinsAgainAfterATimeOutAndBoundsItsLog) {
    GameObject::Create().AddComponent<GCloudVoice_Main>();
    auto& demo = GameObject::Create().AddComponent<GCloudVoice_Demo>();
    // The reference is read again after the component is destroyed, so it relies on the static
    // panel outliving it.
    const std::string& log = GCloudVoice_Demo::panel()._textArea_str;
    RunFrames();
    Press(3);
    Press(5);
    // The time-out arrives after the quit, and still the panel repeats its last join, with the
    // same role 1.
    voice->joinResult = VoiceCompletion::JoinTimeout;
    RunFrames();
    EXPECT_THAT(voice->asked,
                ElementsAre("broadcast VQ_TestRoom 1 5000", "quit VQ_TestRoom 5000", "broadcast VQ_TestRoom 1 5000"));
    EXPECT_THAT(log, HasSubstr("ANCHOR Login Again.\n\n\nAnchorJoin ret=0, room name = VQ_TestRoom\n"));

    // At 14 characters or more a press, 1500 presses write at least 21000. Trimming must keep the
    // newest end and may not cut a multi-byte character in two.
    for (int i = 0; i < 1500; ++i) Press(6);
    RunFrames();
    EXPECT_LE(log.size(), GCloudVoice_Demo::kLongestLog);
    EXPECT_TRUE(IsValidUtf8(log) && log.ends_with("miclevel:12345"));

    DestroyImmediate(demo);
    // With the component gone, a press and a time-out must leave the emptied log alone.
    Press(0);
    voice->joinResult = VoiceCompletion::JoinTimeout;
    RunFrames();
    EXPECT_EQ(log, "");
}

TEST_F(Voice, ThePanelAnswersTouchesOnlyWhileItIsShown) {
    const Window window({.width = 1280, .height = 720, .offscreen = true});
    User user{[this] { RunFrames(); }};
    GameObject::Create().AddComponent<GCloudVoice_Demo>();
    const ScreenPoint thirdButton(600, 720 - 450);
    user.Tap(thirdButton);
    EXPECT_THAT(voice->asked, ElementsAre());

    GCloudVoice_Demo::panel()._UI_Enable = true;
    RunFrames(3);
    user.Tap(thirdButton);
    RunFrames(2);
    Picture::OfScreen("voice-panel");
    user.Drag({600, 100}, {600, 500});
    // The drag scrolled the panel, so the same point now hits the button that quits instead of the
    // one that joins.
    user.Tap(thirdButton);
    EXPECT_THAT(voice->asked, ElementsAre("team VQ_TestRoom 5000", "quit VQ_TestRoom 5000"));
}

}  // namespace
}  // namespace kavrix::test
