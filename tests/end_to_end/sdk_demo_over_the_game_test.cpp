#include <gmock/gmock.h>

#include "support/game/sample_site.h"
#include "tour/player.h"

namespace kavrix::test {
namespace {

constexpr const char* kCannotConnect = "無法連線到伺服器，請稍後再試";

// The account SDK's demo, opened over the game from the console, takes the SDK's answers while it is open.
class SdkDemoOverTheGame : public testing::Test {
protected:
    SdkDemoOverTheGame() {
        player.ForbidErrors();
        player.Tap("WndForm_LunchGame/Start");
        player.Tap("DownloadCheck/Confirm");
        player.Tap("WndForm_Announcement/Close");
        player.Tap("WndForm_LoginGame/Login");
        player.Type("WndForm_CreateChar/Name", "Alice");
        player.Tap("WndForm_CreateChar/Create");
        Say("hello");
    }
    void TearDown() override {
        if (HasFailure()) player.PrintLog();
    }

    // A line in the console, which is open only for it.
    void Command(const std::string& line) {
        player.PressKey(KeyCode::BackQuote);
        player.Wait(kSettle);
        player.TypeText(line);
        player.PressKey(KeyCode::Return);
        player.PressKey(KeyCode::BackQuote);
        player.Wait(kSettle);
    }

    void Say(const std::string& line) {
        player.Type("WndForm_ChatRoom/Input", line);
        player.PressKey(KeyCode::Return);
        player.WaitForText("Alice：" + line);
    }

    static constexpr double kSettle = 0.3;
    SampleSite site;
    tour::Player player{site.clientOptions()};
};

TEST_F(SdkDemoOverTheGame, OnceClosedItLeavesTheGameItsLogin) {
    Command("sdkdemo");
    player.WaitFor("Demo");
    Command("sdkdemo");
    player.WaitUntilGone("Demo");

    player.Tap("WndForm_MainUITop/Logout");
    player.Tap("WndForm_CheckWnd/Yes");
    player.Tap("WndForm_LoginGame/Login");
    player.WaitUntil("the game or its refusal",
                     [&] { return player.Find("WndForm_ChatRoom/Input") || player.Sees(kCannotConnect); });
    ASSERT_FALSE(player.Sees(kCannotConnect)) << "the account's answer went to the demo";
    Say("back again");
    player.End();
}

}  // namespace
}  // namespace kavrix::test
