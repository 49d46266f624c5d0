/*
 * Tests the chat window natively, on a small layout whose two message boxes serve as templates.
 * Receive feeds it messages numbered from 1 through the whole test, and View sums up the message
 * field as first and last text, shown boxes and existing boxes. From these numbers a test can tell
 * which boxes were reused, hidden or added as the channel and the view change. Further tests cover
 * the wording of a box's labels and the buttons around the input.
 */
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/text.h"
#include "small_layout.h"
#include "support/game/ui_test.h"
#include "ui/widgets/vq_scroll_rect_snap.h"
#include "ui/windows/dormant/wnd_form_chat_room.h"

namespace kavrix::test {
namespace {

// Channel numbers as the window receives them. The tests also use 99, which belongs to neither of
// these two.
constexpr int kFriend = 3;
constexpr int kWorld = 12;

std::string ChatLayout() {
    using Layout = SmallLayout;
    // Both box templates get the same five labels, so LabelOf works on a received box and on a
    // sent one.
    std::vector<std::string> labels;
    for (const char* name : {"textChannel", "textTitle", "textName", "textMessage", "textTime"}) {
        labels.push_back(Layout::Child(name, Layout::kLabel));
    }
    Layout layout;
    for (const char* name : {"_SendMessageBox", "_GetMessageBox"}) layout.Panel(name, {}, Join(labels, ","));
    for (const char* name : {"_pnlMessageField", "_pnlInputField", "_pnlFriendChoose", "_pnlEmotIcon"})
        layout.Panel(name);
    for (const char* name : {"_btnChlFriend", "_btnChlWorld", "_btnChlAll", "_btnSendMessage", "_btnEmotIcon",
                             "_btnMicrophone", "_btnPressTalk"}) {
        layout.Button(name);
    }
    return layout.Part("_InputMessage", "Engine.InputField")
        .Part("_PagePoint2", "Engine.RawImage")
        .Part("_ScrollRectSnap", "VQScrollRectSnap")
        .Add("Smile", Layout::Clicks("OnEmotClick", "OtherAction12"))
        .Json();
}

class ChatRoomTest : public UiTest {
protected:
    // The member initializers have opened the window by the time this body runs, so the frame is
    // one that the open window goes through.
    ChatRoomTest() { RunFrames(); }

    void Tap(const char* button) { user.Tap(chat->Find(button)); }
    void Receive(int count, int channel) {
        while (count-- > 0) chat->instGetMessageBox("Ann", channel, std::to_string(++received));
    }
    Transform& field() const { return chat->Find("_pnlMessageField")->transform(); }
    static std::string LabelOf(const Transform& box, const char* name) {
        return box.Find(name)->GetComponent<Text>()->text();
    }

    // "first..last, shown of all".
    std::string View() const {
        // Hidden boxes remain children of the field, hence the two counts: "3..52, 50 of 52" means
        // that two boxes exist but are not shown.
        std::vector<std::string> shown;
        for (const auto box : field().children()) {
            if (box->gameObject().activeSelf()) shown.push_back(LabelOf(*box, "textMessage"));
        }
        if (shown.empty()) return "nothing";
        return Format("{0}..{1}, {2} of {3}", shown.front(), shown.back(), shown.size(), field().childCount());
    }

    std::shared_ptr<WndForm_ChatRoom> chat = OpenNative<WndForm_ChatRoom>(ChatLayout());
    int received = 0;
};

TEST_F(ChatRoomTest, AChannelKeepsFiftyBoxesAndEachViewShowsItsOwn) {
    // Messages 1 and 2 give up their boxes to 51 and 52. The two friend messages get boxes of
    // their own, hidden while the world channel is in view, which makes 52 children.
    Receive(52, kWorld);
    Receive(2, kFriend);
    EXPECT_EQ(View(), "3..52, 50 of 52");
    // The counter counts messages, not boxes, so it goes past fifty. Adding to ALL has no effect.
    EXPECT_EQ(chat->GetChannelCount(ChatLog::WORLD), 52);
    chat->AddToChannelCounter(ChatLog::WORLD);
    chat->AddToChannelCounter(ChatLog::ALL);
    EXPECT_EQ(chat->GetChannelCount(ChatLog::WORLD), 53);
    EXPECT_EQ(chat->GetChannelCount(ChatLog::ALL), 0);
    Tap("_btnChlFriend");
    EXPECT_EQ(View(), "53..54, 2 of 52");
    EXPECT_TRUE(chat->Find("_pnlFriendChoose")->activeSelf());

    // Of the boxes 3 to 54 this view shows the newest fifty, so 3 and 4 stay hidden.
    Tap("_btnChlAll");
    EXPECT_EQ(View(), "5..54, 50 of 52");
    EXPECT_FALSE(chat->Find("_pnlInputField")->activeSelf());
    // The world channel already has its fifty boxes, so this message takes over a shown one and
    // the total stays at 52.
    Receive(1, kWorld);
    EXPECT_EQ(View(), "6..55, 50 of 52");
    // Fifty boxes for another channel push all the earlier ones out of view: 52 + 50 = 102.
    Receive(50, 99);
    EXPECT_EQ(View(), "56..105, 50 of 102");
    // No shown box of the full channel is left to reuse.
    Receive(1, kWorld);
    EXPECT_EQ(View(), "57..106, 50 of 103");
}

TEST_F(ChatRoomTest, BoxesNameChannelSenderAndTime) {
    Serve({{"design/UiStringDataPacket.xml", R"(<t><string id="266" text="你"/><string id="267" text="對"/>
        <string id="268" text="您"/><string id="269" text="說"/><string id="271" text="好友"/><string id="274" text="世界"/></t>)"}});
    LoadDesignTables();
    Receive(1, kFriend);
    Receive(1, kWorld);
    chat->instSendMessageBox("hi");
    std::vector<std::string> heads;
    // The loop visits hidden boxes too, so the friend message is checked although the world
    // channel is in view.
    for (const auto box : field().children()) {
        heads.push_back(LabelOf(*box, "textChannel") + ":" + LabelOf(*box, "textName"));
        // The time comes from the clock, so only its form can be checked, such as "9 : 05".
        EXPECT_THAT(LabelOf(*box, "textTime"), testing::MatchesRegex("[12]?[0-9] : [0-5][0-9]"));
        EXPECT_FALSE(box->Find("textTitle")->gameObject().activeSelf());
    }
    // The friend line joins strings 267, 268 and 269 after the name. The player's own message uses
    // 266 in place of a name and goes to the world channel.
    EXPECT_THAT(heads, testing::ElementsAre("好友:Ann 對您說", "世界:Ann說", "世界:你說"));
}

TEST_F(ChatRoomTest, TheInputRowsButtons) {
    const InputField& input = *chat->Find("_InputMessage")->GetComponent<InputField>();
    Tap("_btnEmotIcon");
    EXPECT_TRUE(chat->Find("_pnlEmotIcon")->activeSelf());
    // The number in the button's action, OtherAction12, becomes the code "[12]", and a second tap
    // appends another.
    Tap("Smile");
    Tap("Smile");
    EXPECT_EQ(input.text(), "[12][12]");
    Tap("_btnSendMessage");
    EXPECT_EQ(input.text(), "");

    const RawImage& dot = *chat->Find("_PagePoint2")->GetComponent<RawImage>();
    EXPECT_EQ(dot.color().a, 0.2f);
    // Pages count from 0, so page 1 lights the second point.
    chat->Find("_ScrollRectSnap")->GetComponent<VQScrollRectSnap>()->onSnapFinished.Invoke(1);
    EXPECT_EQ(dot.color().a, 1);

    Tap("_btnMicrophone");
    EXPECT_FALSE(input.gameObject().activeSelf());
    Tap("_btnPressTalk");
    RunFrames(2, 0.25f);
    Tap("_btnPressTalk");
    RunSeconds(1);
    // The field already holds the "[12][12]" sent above, so the spoken message is the second box,
    // and the start of View's text is left out of the match.
    EXPECT_THAT(View(), testing::EndsWith("[2] 測試訊息第 2 條，test test test test test test, 2 of 2"));
}

}  // namespace
}  // namespace kavrix::test
