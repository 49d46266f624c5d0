#include <gmock/gmock.h>

#include "support/game/sample_road.h"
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
        EnterGameAsNewCharacter(player, "Alice");
        Say(player, "Alice", "hello");
    }
    void TearDown() override {
        if (HasFailure()) player.PrintLog();
    }

    SampleSite site;
    tour::Player player{site.clientOptions()};
};

TEST_F(SdkDemoOverTheGame, OnceClosedItLeavesTheGameItsLogin) {
    ConsoleLine(player, "sdkdemo");
    player.WaitFor("Demo");
    ConsoleLine(player, "sdkdemo");
    player.WaitUntilGone("Demo");

    player.Tap("WndForm_MainUITop/Logout");
    player.Tap("WndForm_CheckWnd/Yes");
    player.Tap("WndForm_LoginGame/Login");
    player.WaitUntil("the game or its refusal",
                     [&] { return player.Find("WndForm_ChatRoom/Input") || player.Sees(kCannotConnect); });
    ASSERT_FALSE(player.Sees(kCannotConnect)) << "the account's answer went to the demo";
    Say(player, "Alice", "back again");
    player.End();
}

}  // namespace
}  // namespace kavrix::test
