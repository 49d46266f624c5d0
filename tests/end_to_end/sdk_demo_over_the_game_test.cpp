#include <gmock/gmock.h>

#include "app/services/gui_layers.h"
#include "support/game/sample_road.h"
#include "support/game/sample_site.h"
#include "tour/player.h"
#include "ui/framework/proxy_wnd_form.h"

namespace kavrix::test {
namespace {

constexpr const char* kCannotConnect = "無法連線到伺服器，請稍後再試";
constexpr const char* kEscapeWarning = "再按一次返回鍵離開";
constexpr const char* kQuestion = "WndForm_CheckWnd";
constexpr const char* kAskLogout = "要登出並回到登入畫面嗎？";

// The game's windows that are open, by name, on every layer.
std::vector<std::string> OpenWindows() {
    std::vector<std::string> names;
    for (int layer = 0; layer < EGuiLayer::Layer_Max; ++layer) {
        for (const Handle<Transform>& window : GuiLayers::Get(layer).root()->transform().children()) {
            if (window->gameObject().activeSelf()) names.push_back(window->name());
        }
    }
    return names;
}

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

// The log-out question that the game asks at an Escape would wait behind the demo, for whoever closes it.
TEST_F(SdkDemoOverTheGame, WhileOpenItKeepsEscapeFromTheGameAndGivesItBackWhenClosed) {
    ConsoleLine(player, "sdkdemo");
    player.WaitFor("Demo");
    const std::vector<std::string> before = OpenWindows();
    player.PressKey(KeyCode::Escape);
    player.WaitForText(kEscapeWarning);
    player.Wait(0.5);
    EXPECT_EQ(OpenWindows(), before) << "the game heard the demo's Escape";

    ConsoleLine(player, "sdkdemo");
    player.WaitUntilGone("Demo");
    ASSERT_FALSE(player.Find(kQuestion));
    player.PressKey(KeyCode::Escape);
    player.WaitFor(kQuestion);
    player.WaitForText(kAskLogout);
    player.End();
}

}  // namespace
}  // namespace kavrix::test
