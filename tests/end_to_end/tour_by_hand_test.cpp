#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "support/game/sample_road.h"
#include "support/game/sample_site.h"
#include "tour/tour.h"

namespace kavrix::test {
namespace {

using tour::Hand;

struct Person {
    const char* name;
    Hand hand;
    int width;
    int height;
};

// The finger's window is larger than the picture, which it shows scaled.
constexpr Person kPeople[] = {{"Mouse", Hand::Mouse, 1280, 720}, {"FingerOnALargerWindow", Hand::Finger, 1600, 900}};

// The tour again, each tap of it as a person makes it: through the window's events, aimed at the control's label.
class TourByHand : public testing::TestWithParam<Person> {};

TEST_P(TourByHand, ReachesItsEndWithEveryTapOnTheLabel) {
    SampleSite site;
    ClientOptions options = site.clientOptions();
    options.display = ClientDisplay::Offscreen;
    options.width = GetParam().width;
    options.height = GetParam().height;
    tour::Player player(options, GetParam().hand);
    player.ForbidErrors();
    for (const tour::Stop& stop : tour::Stops()) {
        try {
            stop.reach(player);
            player.Step();
        } catch (const std::exception& error) {
            player.PrintLog();
            FAIL() << "on the way to " << stop.name << ": " << error.what();
        }
    }
    player.End();
}

INSTANTIATE_TEST_SUITE_P(People, TourByHand, testing::ValuesIn(kPeople),
                         [](const auto& person) { return person.param.name; });

// A person with a mouse in the game, with the console a key away.
class DeveloperByHand : public testing::Test {
protected:
    DeveloperByHand() {
        player.ForbidErrors();
        PlayTourTo(player, "in-game");
    }
    void TearDown() override {
        if (HasFailure()) player.PrintLog();
    }

    void Command(const std::string& line) { ConsoleLine(player, line); }

    Vector3 Hero() { return player.Find("Player")->transform().position(); }

    static ClientOptions InAWindow(ClientOptions options) {
        options.display = ClientDisplay::Offscreen;
        return options;
    }

    static constexpr double kSettle = 0.3;
    SampleSite site;
    tour::Player player{InAWindow(site.clientOptions()), Hand::Mouse};
};

// The game asks to log out at an Escape; asked behind the console, the question would wait there for whoever closes it.
TEST_F(DeveloperByHand, AnEscapeWhileTheConsoleIsOpenAsksTheGameNothing) {
    player.PressKey(KeyCode::BackQuote);
    player.Wait(kSettle);
    player.PressKey(KeyCode::Escape);
    player.Wait(kSettle);
    player.PressKey(KeyCode::BackQuote);
    player.Wait(kSettle);
    EXPECT_FALSE(player.Find("WndForm_CheckWnd")) << "the game heard the console's Escape";

    player.PressKey(KeyCode::Escape);
    player.WaitFor("WndForm_CheckWnd/Yes");
    player.End();
}

TEST_F(DeveloperByHand, TheComparisonWindowTakesItsTapsLeavesTheDialogsClearAndGoesAsItCame) {
    Command("comparetextures");
    player.WaitFor("WndForm_CompareTexture/Left");
    const Vector3 stood = Hero();
    player.Tap("WndForm_CompareTexture/Left");
    player.Tap("WndForm_CompareTexture/Right");
    player.Wait(0.5);
    EXPECT_LT((Hero() - stood).magnitude(), 0.1f) << "the taps on its panels walked the hero";

    // The logout question, asked meanwhile, can be answered.
    player.Tap("WndForm_MainUITop/Logout");
    player.Tap("WndForm_CheckWnd/No");
    player.WaitUntilGone("WndForm_CheckWnd");

    // Escape takes it away, and asks nothing else.
    player.PressKey(KeyCode::Escape);
    player.WaitUntilGone("WndForm_CompareTexture");
    player.Wait(kSettle);
    EXPECT_FALSE(player.Find("WndForm_CheckWnd"));

    // The same line opens and closes it.
    Command("comparetextures");
    player.WaitFor("WndForm_CompareTexture/Left");
    Command("comparetextures");
    player.WaitUntilGone("WndForm_CompareTexture");

    // The texture page shows a texture in it, and its "Clear" hides it, which the line shows again.
    Command("comparetextures");
    player.PressKey(KeyCode::BackQuote);
    player.Wait(kSettle);
    player.TapGuiButton("Texture State");
    player.TapGuiButton("Refresh");
    player.TapGuiButton("show left");
    player.WaitUntil("a texture on the left", [&] {
        const auto caption = player.Find("WndForm_CompareTexture/LeftText");
        return caption && !caption->GetComponent<Text>()->text().empty();
    });
    player.TapGuiButton("Clear");
    player.WaitUntilGone("WndForm_CompareTexture");
    player.PressKey(KeyCode::BackQuote);
    player.Wait(kSettle);
    Command("comparetextures");
    player.WaitFor("WndForm_CompareTexture/Left");
    player.End();
}

}  // namespace
}  // namespace kavrix::test
