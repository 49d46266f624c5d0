/*
 * Lets the player pick a chat channel and puts messages into boxes. OnClick passes a button to
 * Press, which sets cChannelType for a channel button; ChannelChange then recolours the buttons
 * and has the log filter its boxes. A message goes through AddBox, which reuses an old box or
 * copies a template, and is written by FillBox and its caller. cChannelType is the shared state:
 * it decides which boxes show, whether the input field is there and which channel an outgoing box
 * belongs to.
 */
#include "ui/windows/dormant/wnd_form_chat_room.h"

#include <algorithm>

#include "content/design/game_data.h"
#include "core/time/date_time.h"
#include "core/vq_debug.h"
#include "engine/base/frame_time.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/image.h"
#include "engine/canvas/raw_image.h"
#include "engine/reflect/type.h"
#include "ui/widgets/layout_parts.h"
#include "ui/widgets/vq_scroll_rect_snap.h"

namespace kavrix {
namespace {

using Channel = ChatLog::Channel;

constexpr int kServerFriend = 3;
constexpr int kServerWorld = 12;

// UI texts.
constexpr int kTextYou = 266;
constexpr int kTextTo = 267;
constexpr int kTextToYou = 268;
constexpr int kTextSays = 269;
constexpr int kTextFirstChannel = 270;

constexpr Color kButtonColor{0, 0.588f, 1, 1};
constexpr Color kBtnHighlightColor{0.196f, 0.588f, 0.588f, 1};
constexpr float kOtherPageAlpha = 0.2f;

constexpr float kTestInterval = 0.2f;
constexpr const char* kFakePlayer = "testBOT!";

void Tint(Handle<Button> button, Color color) {
    if (button) SetPartColor(button->GetComponent<Image>(), color);
}

// Answers the first label with that object name, or null. The names must match the objects in the
// box templates.
Handle<Text> LabelOf(const GameObject& box, std::string_view name) {
    const auto labels = box.GetComponentsInChildren<Text>(true);
    const auto found = std::ranges::find(labels, name, [](Handle<Text> label) { return label->name(); });
    return found == labels.end() ? nullptr : *found;
}

// Writes all but the name line, which differs between sent and received messages and is left to
// the caller. A reused box still holds its former texts, so they must be set again here.
void FillBox(const GameObject& box, int channel, const std::string& text) {
    const std::tm now = LocalTime(WallClockNow());
    SetPartText(LabelOf(box, "textChannel"), WndForm_ChatRoom::getChannelString(channel));
    ShowPart(LabelOf(box, "textCountry"), false);
    ShowPart(LabelOf(box, "textTitle"), false);
    SetPartText(LabelOf(box, "textMessage"), text);
    // The local time at which the box is filled, with only the minutes padded: five past nine
    // gives "9 : 05".
    SetPartText(LabelOf(box, "textTime"), Format("{0} : {1:D2}", now.tm_hour, now.tm_min));
}

}  // namespace

// Server numbers differ from those of ChatLog and are translated before a box is made. A number
// other than the two known here becomes NONE, which the log does not count.
int WndForm_ChatRoom::ServerChannelTransToUIChannel(int serverChannel) {
    return serverChannel == kServerWorld    ? Channel::WORLD
           : serverChannel == kServerFriend ? Channel::FRIEND
                                            : Channel::NONE;
}

std::string WndForm_ChatRoom::getChannelString(int channel) {
    // The texts follow the order of the enum: COMMAND is 1 and takes text 270, WORLD is 5 and
    // takes 270 + 5 - 1 = 274. Reordering the channels would mix up their names. NONE, SYSTEM and
    // ALL get an empty string.
    if (channel < Channel::COMMAND || channel > Channel::COUNTRY) return {};
    return GameData::GetUIText(kTextFirstChannel + channel - Channel::COMMAND);
}

// The one table behind both the choice of a channel and the colour reset, so a new channel button
// needs an entry here for either to work.
std::array<WndForm_ChatRoom::ChannelButton, 9> WndForm_ChatRoom::channelButtons() const {
    return {{{_btnChlCommand, Channel::COMMAND},
             {_btnChlFriend, Channel::FRIEND},
             {_btnChlGroup, Channel::GUILD},
             {_btnChlTeam, Channel::TEAM},
             {_btnChlWorld, Channel::WORLD},
             {_btnChlAllies, Channel::ALLIES},
             {_btnChlCountry, Channel::COUNTRY},
             {_btnChlSystem, Channel::SYSTEM},
             {_btnChlAll, Channel::ALL}}};
}

bool WndForm_ChatRoom::V_Create(const ArgList& args) {
    CheckChannels();
    ShowPart(_pnlEmotIcon, false);
    Tint(_btnChlWorld, kBtnHighlightColor);
    if (_ScrollRectSnap) {
        // The listener holds a handle and tests it, so that a snap that finishes after the window
        // is gone does nothing.
        _ScrollRectSnap->onSnapFinished.AddListener([self = Handle(this)](int page) {
            if (self) self->_onEmotScrollRectSnapFinished(page);
        });
    }
    // Called directly to give the dots their first state, since the snap handler acts only on a
    // change of page.
    PageChange(_ScrollPage);
    return FindableWndForm::V_Create(args);
}

void WndForm_ChatRoom::V_Update(float) {
    // _btnPressTalk switches the test messages on and off. Once more than 0.2 seconds have added
    // up, one is added just as a received message would be, and the timer restarts from zero.
    if (!testChannelEff) return;
    cTime += Time::deltaTime();
    if (cTime <= kTestInterval) return;
    cTime = 0;
    instGetMessageBox(kFakePlayer, kServerWorld,
                      Format("[2] 測試訊息第 {0} 條，test test test test test test", ++testMessageCount));
}

void WndForm_ChatRoom::setWndformActive(bool active) { OpenGroup(_Chatroom, active); }

void WndForm_ChatRoom::OnClick(Component* comp, PointerEventData&, Action_Type) {
    // A component that is null or no button is not passed on; Press could otherwise match the null
    // with an unbound button.
    if (const Handle<Button> button = dynamic_cast<Button*>(comp)) Press(button);
    // Comes after Press, which may have changed the channel. The view of all channels names no
    // single channel to send to, so the input field is hidden there.
    ShowPart(_pnlInputField, cChannelType != Channel::ALL);
}

void WndForm_ChatRoom::Press(Handle<Button> pressed) {
    for (const auto& [button, channel] : channelButtons()) {
        if (button != pressed) continue;
        // Must be set before ChannelChange, which reads it for the filter and the friend panel.
        cChannelType = channel;
        return ChannelChange(pressed);
    }
    if (pressed == _btnSendMessage && _InputMessage) {
        SendMessage(_InputMessage->text());
        _InputMessage->SetText("");
    } else if (pressed == _btnEmotIcon) {
        ShowPart(_pnlEmotIcon, !IsPartShown(_pnlEmotIcon));
    } else if (pressed == _btnMicrophone && _InputMessage) {
        // Read before either part changes: the text field and the talk button take turns, one
        // shown while the other is hidden.
        const bool typing = IsPartShown(_InputMessage->gameObject());
        ShowPart(_InputMessage, !typing);
        ShowPart(_btnPressTalk, typing);
    } else if (pressed == _btnPressTalk) {
        testChannelEff = !testChannelEff;
    } else if (pressed == _btnCloseChatroom) {
        CheckChannels();
        setWndformActive(false);
    }
}

void WndForm_ChatRoom::OnEmotClick(Component*, PointerEventData&, Action_Type action) {
    if (!_InputMessage || action < Action_Type::OtherAction1 || action > Action_Type::OtherAction33) return;
    // Counts from one, so OtherAction1 turns "hi" into "hi[1]".
    const int number = static_cast<int>(action) - static_cast<int>(Action_Type::OtherAction1) + 1;
    _InputMessage->SetText(Format("{0}[{1}]", _InputMessage->text(), number));
}

void WndForm_ChatRoom::ChannelChange(Handle<Button> pressed) {
    // All buttons are reset before the pressed one is tinted; the other way round would wipe its
    // highlight.
    setChlBtnColorOrigin();
    Tint(pressed, kBtnHighlightColor);
    _log.ChannelFilter(cChannelType);
    CheckChannels();
}

void WndForm_ChatRoom::setChlBtnColorOrigin() const {
    for (const ChannelButton& each : channelButtons()) Tint(each.button, kButtonColor);
}

void WndForm_ChatRoom::CheckChannels() const {
    ShowPart(_pnlFriendChoose, cChannelType == Channel::FRIEND);
    // These two are the templates that AddBox copies, so they stay hidden whatever the channel.
    ShowPart(_SendMessageBox, false);
    ShowPart(_GetMessageBox, false);
}

void WndForm_ChatRoom::_onEmotScrollRectSnapFinished(int page) {
    if (Change(_ScrollPage, page)) PageChange(page);
}

void WndForm_ChatRoom::PageChange(int page) const {
    // There are two dots, and any other page leaves them as they are. On page 0 the first has
    // alpha 1 and the second 0.2.
    if (page != 0 && page != 1) return;
    SetPartColor(_PagePoint1, Color::white().WithAlpha(page == 0 ? 1 : kOtherPageAlpha));
    SetPartColor(_PagePoint2, Color::white().WithAlpha(page == 1 ? 1 : kOtherPageAlpha));
}

void WndForm_ChatRoom::SendMessage(const std::string& text) const {
    if (!text.empty() && !ChatLog::IsCounted(cChannelType)) VQDebug::LogWarning("~~CHECK THAT WHY NO CHANNEL!!!~~");
}

GameObject& WndForm_ChatRoom::AddBox(int channel, Handle<GameObject> pattern) {
    // Room is made before the new message joins the log, so that the limits are checked against
    // the older ones alone. If no box comes back, the template and _pnlMessageField must be bound.
    Handle<GameObject> box = _log.MakeRoom(channel, cChannelType);
    if (!box) box = ShowCopy(*pattern, *_pnlMessageField);
    // A reused box still sits among the older ones; moving it last keeps the order on screen equal
    // to that of the log, where Append puts it last too.
    box->transform().SetAsLastSibling();
    // A reused box may be hidden, and a message must not appear in the view of another channel.
    box->SetActive(cChannelType == Channel::ALL || cChannelType == channel);
    _log.Append(box, channel);
    return *box;
}

Handle<GameObject> WndForm_ChatRoom::instGetMessageBox(const std::string& sender, int serverChannel,
                                                       const std::string& text) {
    const int channel = ServerChannelTransToUIChannel(serverChannel);
    GameObject& box = AddBox(channel, _GetMessageBox);
    FillBox(box, channel, text);
    const std::string toYou =
        channel == Channel::FRIEND ? " " + GameData::GetUIText(kTextTo) + GameData::GetUIText(kTextToYou) : "";
    // A box of NONE keeps the name text of its template. It is a fresh copy, since the count for
    // NONE is always 0 and MakeRoom then reuses nothing.
    if (channel != Channel::NONE)
        SetPartText(LabelOf(box, "textName"), sender + toYou + GameData::GetUIText(kTextSays));
    return box;
}

void WndForm_ChatRoom::instSendMessageBox(const std::string& text) {
    const GameObject& box = AddBox(cChannelType, _SendMessageBox);
    FillBox(box, cChannelType, text);
    const std::string friendName = _textInputFriend ? _textInputFriend->text() : "";
    // For a friend the line joins texts 266 and 267, the friend's name and text 269; otherwise the
    // middle two are left out. Without a friend field the name is empty.
    const std::string toFriend = cChannelType == Channel::FRIEND ? GameData::GetUIText(kTextTo) + friendName : "";
    SetPartText(LabelOf(box, "textName"), GameData::GetUIText(kTextYou) + toFriend + GameData::GetUIText(kTextSays));
}

void WndForm_ChatRoom::Describe(Type<WndForm_ChatRoom>& type) {
    using Self = WndForm_ChatRoom;
    // OnClick tells its buttons apart by component, so they need fields here. OnEmotClick goes by
    // the action number, so the emoticon buttons need none.
    type.Extends<WndForm>()
        .NativeOnly()
        .Field("_Chatroom", &Self::_Chatroom, Native)
        .Field("_btnCloseChatroom", &Self::_btnCloseChatroom, Native)
        .Field("_pnlFriendChoose", &Self::_pnlFriendChoose, Native)
        .Field("_btnChlCommand", &Self::_btnChlCommand, Native)
        .Field("_btnChlFriend", &Self::_btnChlFriend, Native)
        .Field("_btnChlGroup", &Self::_btnChlGroup, Native)
        .Field("_btnChlTeam", &Self::_btnChlTeam, Native)
        .Field("_btnChlWorld", &Self::_btnChlWorld, Native)
        .Field("_btnChlAllies", &Self::_btnChlAllies, Native)
        .Field("_btnChlCountry", &Self::_btnChlCountry, Native)
        .Field("_btnChlSystem", &Self::_btnChlSystem, Native)
        .Field("_btnChlAll", &Self::_btnChlAll, Native)
        .Field("_pnlMessageField", &Self::_pnlMessageField, Native)
        .Field("_SendMessageBox", &Self::_SendMessageBox, Native)
        .Field("_GetMessageBox", &Self::_GetMessageBox, Native)
        .Field("_pnlInputField", &Self::_pnlInputField, Native)
        .Field("_InputMessage", &Self::_InputMessage, Native)
        .Field("_textInputMessage", &Self::_textInputMessage, Native)
        .Field("_btnSendMessage", &Self::_btnSendMessage, Native)
        .Field("_btnMicrophone", &Self::_btnMicrophone, Native)
        .Field("_btnPressTalk", &Self::_btnPressTalk, Native)
        .Field("_pnlEmotIcon", &Self::_pnlEmotIcon, Native)
        .Field("_btnEmotIcon", &Self::_btnEmotIcon, Native)
        .Field("_PagePoint1", &Self::_PagePoint1, Native)
        .Field("_PagePoint2", &Self::_PagePoint2, Native)
        .Field("_ScrollRectSnap", &Self::_ScrollRectSnap, Native)
        .Field("_textInputFriend", &Self::_textInputFriend, Native)
        .Method("OnClick", &Self::OnClick, Native)
        .Method("OnEmotClick", &Self::OnEmotClick, Native);
}

}  // namespace kavrix
