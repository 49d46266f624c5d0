#include <gmock/gmock.h>

#include "app/lua/lua_manager.h"
#include "engine/base/format.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "support/game/sample_road.h"
#include "support/game/sample_site.h"
#include "tour/player.h"

namespace kavrix::test {
namespace {

using testing::IsEmpty;

// The sample's windows as a player meets them in the game, against the sample's host and server.
class SampleWindows : public testing::Test {
protected:
    void TearDown() override {
        if (player && HasFailure()) player->PrintLog();
    }

    void EnterGame() {
        player.emplace(site.clientOptions());
        EnterGameAsNewCharacter(*player, "Alice");
    }

    void Say(const std::string& line) { test::Say(*player, "Alice", line); }

    std::string Label(const std::string& path) { return player->WaitFor(path).GetComponent<Text>()->text(); }

    static Results Lua(std::string_view source) { return LuaManager::Current()->machine()->DoString(source); }

    SampleSite site;
    std::optional<tour::Player> player;
};

// The lines of the chat's log, oldest first.
std::vector<const Text*> LogLines(const GameObject& lines) {
    std::vector<const Text*> shown;
    for (int i = 0; i < lines.transform().childCount(); ++i) {
        const GameObject& row = lines.transform().GetChild(i).gameObject();
        if (row.activeSelf()) shown.push_back(row.GetComponent<Text>().get());
    }
    return shown;
}

// The vertical extent of an object on its canvas.
std::pair<float, float> Span(const GameObject& object) {
    const auto corners = RectTransform::Of(object)->GetWorldCorners();
    return {corners[0].y, corners[1].y};
}

constexpr float kRounding = 0.01f;

// Whether all of the line lies within the view, which clips what it shows.
bool ShowsWhole(const GameObject& view, const Text& line) {
    const auto [bottom, top] = Span(view);
    const auto [low, high] = Span(line.gameObject());
    return low >= bottom - kRounding && high <= top + kRounding;
}

// The lines of which the view shows a part only.
std::vector<std::string> CutLines(const GameObject& view, const std::vector<const Text*>& lines) {
    const auto [bottom, top] = Span(view);
    std::vector<std::string> cut;
    for (const Text* line : lines) {
        const auto [low, high] = Span(line->gameObject());
        if (high > bottom + kRounding && low < top - kRounding && !ShowsWhole(view, *line)) cut.push_back(line->text());
    }
    return cut;
}

// The log keeps the latest lines, and a player who scrolls it back by wheel or drag reads the first of them whole; any
// new line brings it down to the newest again. At rest, and a notch of the wheel at a time, it cuts no line.
TEST_F(SampleWindows, ChatLogScrollsBackToItsFirstKeptLineAndDownToEachNewOne) {
    constexpr int kSaid = 40;
    EnterGame();
    for (int line = 1; line <= kSaid; ++line) Say(Format("line {0}", line));
    player->Wait(0.5);
    const GameObject& view = *player->Find("WndForm_ChatRoom/Log/Viewport");
    const GameObject& lines = *player->Find("WndForm_ChatRoom/Lines");

    const auto kept = LogLines(lines);
    ASSERT_LT(kept.size(), kSaid) << "the log keeps no more than its latest lines";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i]->text(), Format("Alice：line {0}", kSaid - kept.size() + 1 + i));
    }
    EXPECT_TRUE(ShowsWhole(view, *kept.back()));
    EXPECT_FALSE(ShowsWhole(view, *kept.front()));
    EXPECT_THAT(CutLines(view, kept), IsEmpty());

    for (int notch = 0; notch < kSaid; ++notch) player->Scroll(view, 1);
    player->Wait(0.5);
    EXPECT_TRUE(ShowsWhole(view, *kept.front())) << "the wheel brings back the first kept line";
    EXPECT_FALSE(ShowsWhole(view, *kept.back()));
    player->Scroll(view, -1);
    EXPECT_THAT(CutLines(view, kept), IsEmpty());

    Say("after the wheel");
    const auto afterWheel = LogLines(lines);
    EXPECT_TRUE(ShowsWhole(view, *afterWheel.back()));
    EXPECT_FALSE(ShowsWhole(view, *afterWheel.front()));
    EXPECT_THAT(CutLines(view, afterWheel), IsEmpty());

    for (int drag = 0; drag < 10; ++drag) player->Drag("WndForm_ChatRoom/Log", {0, -120});
    player->Wait(0.5);
    EXPECT_TRUE(ShowsWhole(view, *afterWheel.front())) << "a drag brings back the first kept line";

    Say("after the drag");
    EXPECT_TRUE(ShowsWhole(view, *LogLines(lines).back()));
    EXPECT_THAT(player->errors(), IsEmpty());
}

// A question shows the answers that its asker gives, and yes and no when none are given.
TEST_F(SampleWindows, QuestionSaysTheAnswersItIsGivenOrElseYesAndNo) {
    EnterGame();
    Lua("answered = 0; WndForm_CheckWnd.Ask('要買下這把劍嗎？', function() answered = answered + 1 end, '買下', "
        "'再想想')");
    EXPECT_EQ(Label("WndForm_CheckWnd/Yes/Label"), "買下");
    EXPECT_EQ(Label("WndForm_CheckWnd/No/Label"), "再想想");
    player->Tap("WndForm_CheckWnd/Yes");
    player->WaitUntilGone("WndForm_CheckWnd");
    EXPECT_EQ(Lua("return answered")[0].ToInt(), 1);

    // The logout asks with no texts of its own.
    player->PressKey(KeyCode::Escape);
    EXPECT_EQ(Label("WndForm_CheckWnd/Yes/Label"), "確定");
    EXPECT_EQ(Label("WndForm_CheckWnd/No/Label"), "取消");
    player->Tap("WndForm_CheckWnd/No");
    player->WaitUntilGone("WndForm_CheckWnd");
    EXPECT_TRUE(player->Find("WndForm_ChatRoom")) << "no keeps the game";
    EXPECT_THAT(player->errors(), IsEmpty());
}

}  // namespace
}  // namespace kavrix::test
