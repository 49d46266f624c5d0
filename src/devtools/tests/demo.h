// The account SDK's demo scene: a scrolling column with the SDK's state, a row of tabs, and under each tab the buttons
// and fields that call the SDK. It takes over the SDK's answers while it runs, shows or logs each one, and gives them
// back when it goes. It needs nothing of the game: the developer console's "sdkdemo" opens it over the game and closes
// it again, and Escape twice quits. While it is open, Escape is its alone: the game's windows hear none.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/services/gui_layers.h"
#include "engine/scene/behaviour.h"
#include "platform/sdk/slot_takeover.h"

namespace kavrix {

class Demo final : public Behaviour {
public:
    enum class ApiMode {
        Orvo = 0,
        VoiceRecord = 1,
        Facebook = 2,
        Twitter = 3,
        Instagram = 4,
        MobileMail = 5,
        Other = 9
    };
    enum class ActionAfterLogin {
        ACTION_NONE,
        ACTION_BINDFACEBOOK,
        ACTION_MODIFY_MOBILEMAIL_PASSWORD,
        ACTION_ASK_MODIFY_MOBILEMAIL_PASSWORD,
        ACTION_MODIFY_QUICKACCOUNT_PASSWORD,
    };

    // What the answers leave for the header; shared by the handlers.
    struct Shared {
        ActionAfterLogin _afterLoginAction = ActionAfterLogin::ACTION_NONE;
        std::string status, result;
        ApiMode _ApiMode = ApiMode::Orvo;
        bool _isPressEsc = false;
        std::string _nickname, _platform, _playerId;
        bool _billingInitResult = false;
        std::string emailLogin_textField, emailpassword_textField, new_emailpassword_textField;
        std::string usernameLogin_textField, password_textField, new_password_textField;
        std::string downloadKey;
    };
    static Shared& shared();

    // A value shown in the header or the result: a long one as its first and last ten characters.
    static std::string Shortened(const std::string& value);
    // The one-click password change, after its checks; false with a toast when a check refuses.
    static bool ModifyQuickAccountPassword();

    static void Describe(Type<Demo>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    void DrawHeader(float width);
    void DrawTabs(float areaWidth);
    void DrawTab(float width);
    void DrawOrvo(float width);
    void DrawVoiceRecord(float width);
    void DrawFacebook(float width);
    void DrawSocial(float width, ApiMode mode);
    void DrawMobileMail(float width);
    void DrawOther(float width);
    void DrawCommon(float width);

    SlotTakeover _taken;
    std::optional<GuiLayers::KeyHold> _escape;
    std::map<std::string, std::string> _tmpCache;
    bool _firstFrame = true;
    Vector2 _scroll;
    std::string nickname_textField, key_textField, value_textField, redirectno_textField;
    std::string _webNickname, _webSetId, _webPage;
    std::string volume, volumeLabel = "音量";
};

}  // namespace kavrix
