// A developer's panel that drives the voice manager against a fixed test room and keeps a log of what happens.
#pragma once

#include <span>
#include <string>

#include "engine/device/voice_engine.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class GCloudVoice_Demo : public Behaviour {
public:
    static constexpr std::size_t kLongestLog = 16 << 10;

    struct Panel {
        bool _UI_Enable = false;
        std::string _textArea_str;  // the newest kLongestLog bytes at the most
    };

    struct Button {
        const char* label;
        const char* note;  // for the log
        void (*action)();

        void Press() const;
    };

    static Panel& panel();
    // From top to bottom.
    static std::span<const Button> buttons();

    static void Describe(Type<GCloudVoice_Demo>& type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Update() override;
    void OnGUI() override;
    void DrawRows(float width);
    void OnJoinRoomComplete(VoiceCompletion code, const std::string& roomName, int memberID);
    void JoinAgain();

    Vector2 _gui_scrollPosition;
    Vector2 _gui_textarea_scrollPosition;
    Handle<VoiceEngine> m_voiceengine;
    EventBase::ListenerId _joinListener = 0;
    EventBase::ListenerId _quitListener = 0;
};

}  // namespace kavrix
