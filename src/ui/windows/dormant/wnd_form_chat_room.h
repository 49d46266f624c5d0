// A chat window: a field of message boxes, a button for each channel, a text input and a panel of emoticons. It is
// connected to no server; its push-to-talk button starts and stops a stream of test messages.
#pragma once

#include "ui/windows/dormant/chat_log.h"
#include "ui/windows/findable_wnd_form.h"

namespace kavrix {

class Button;
class InputField;
class RawImage;
class Text;
class VQScrollRectSnap;

class WndForm_ChatRoom : public FindableWndForm<WndForm_ChatRoom> {
public:
    WndForm_ChatRoom() : FindableWndForm(true) {}

    // Only the world's and the friends' channel are known.
    static int ServerChannelTransToUIChannel(int serverChannel);
    static std::string getChannelString(int channel);

    void setWndformActive(bool active);
    // These add a received message, and one's own in the channel of the view.
    Handle<GameObject> instGetMessageBox(const std::string& sender, int serverChannel, const std::string& text);
    void instSendMessageBox(const std::string& text);
    int GetChannelCount(int channel) const { return _log.GetChannelCount(channel); }
    void AddToChannelCounter(int channel) { _log.AddToChannelCounter(channel); }

    static void Describe(Type<WndForm_ChatRoom>& type);

private:
    struct ChannelButton {
        Handle<Button> button;
        int channel;
    };

    bool V_Create(const ArgList& args) override;
    void V_Update(float dTime) override;

    void OnClick(Component* comp, PointerEventData&, Action_Type);
    void OnEmotClick(Component*, PointerEventData&, Action_Type action);
    void _onEmotScrollRectSnapFinished(int page);

    std::array<ChannelButton, 9> channelButtons() const;
    void Press(Handle<Button> pressed);
    void ChannelChange(Handle<Button> pressed);
    void setChlBtnColorOrigin() const;
    void CheckChannels() const;
    void PageChange(int page) const;
    void SendMessage(const std::string& text) const;
    GameObject& AddBox(int channel, Handle<GameObject> pattern);

    Handle<GameObject> _Chatroom;
    Handle<Button> _btnCloseChatroom;
    Handle<Button> _btnChlCommand, _btnChlFriend, _btnChlGroup, _btnChlTeam, _btnChlWorld, _btnChlAllies;
    Handle<Button> _btnChlCountry, _btnChlSystem, _btnChlAll;
    Handle<GameObject> _pnlMessageField, _SendMessageBox, _GetMessageBox;
    Handle<GameObject> _pnlInputField, _pnlFriendChoose;
    Handle<InputField> _InputMessage;
    Handle<Text> _textInputMessage, _textInputFriend;
    Handle<Button> _btnSendMessage, _btnMicrophone, _btnPressTalk, _btnEmotIcon;
    Handle<GameObject> _pnlEmotIcon;
    Handle<RawImage> _PagePoint1, _PagePoint2;
    Handle<VQScrollRectSnap> _ScrollRectSnap;

    ChatLog _log;
    int cChannelType = ChatLog::WORLD;
    int _ScrollPage = 0;
    bool testChannelEff = false;
    float cTime = 0;
    int testMessageCount = 0;
};

}  // namespace kavrix
