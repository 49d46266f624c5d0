/*
 * Plays the sample game offscreen in a window wider than its picture and points at it by window
 * pixels. The fixture brings the player into the game, and the tests compare the hero's position
 * and the camera's rotation before and after an action. A minimised window is checked through the
 * count of drawn frames.
 */
#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "engine/device/window_input.h"
#include "engine/render/render_loop.h"
#include "support/game/sample_road.h"
#include "support/game/sample_site.h"

namespace kavrix::test {
namespace {

// A person with a mouse in the game, in a window of 2560 x 1080: the picture keeps its shape, between black bars of
// 320 pixels at its sides.
class WideWindow : public testing::Test {
protected:
    static constexpr int kWidth = 2560, kHeight = 1080;

    WideWindow() {
        player.ForbidErrors();
        PlayTourTo(player, "in-game");
        player.Wait(kSettle);
    }
    void TearDown() override {
        if (HasFailure()) player.PrintLog();
    }

    // A pixel of the window, from its top left corner, as a point of the screen's picture.
    static ScreenPoint AtPixel(int x, int y) { return WindowToScreen(kWidth, kHeight, {x + 0.5f, y + 0.5f}); }
    Vector3 Hero() { return player.Find("Player")->transform().position(); }
    static Quaternion Sight() { return GameObject::FindWithTag("MainCamera")->transform().rotation(); }

    static ClientOptions InAWideWindow(ClientOptions options) {
        options.display = ClientDisplay::Offscreen;
        options.width = kWidth;
        options.height = kHeight;
        return options;
    }

    static constexpr double kSettle = 0.5;
    static constexpr Vector2 kDrag{400, 80};
    // Declared before the player, which is built from its options and destroyed first, so the host
    // and the server are still there while the client closes.
    SampleSite site;
    tour::Player player{InAWideWindow(site.clientOptions()), tour::Hand::Mouse};
};

TEST_F(WideWindow, ATapOrADragInTheBlackBesideThePictureReachesNoWorld) {
    // The picture covers the columns 320 to 2239, so 150 lies in the left bar and 2450 in the
    // right one.
    for (const auto& [x, y] : {std::pair(150, 600), {2450, 500}}) {
        SCOPED_TRACE(Format("at {0}, {1}", x, y));
        const Vector3 stood = Hero();
        player.TapAt(AtPixel(x, y));
        player.Wait(kSettle);
        EXPECT_LT((Hero() - stood).magnitude(), 0.1f) << "the tap walked the hero";
        const Quaternion sight = Sight();
        player.DragFrom(AtPixel(x, y), kDrag);
        EXPECT_LT(Quaternion::Angle(Sight(), sight), 0.5f) << "the drag turned the camera";
    }

    // In the picture both reach it.
    const Quaternion sight = Sight();
    // The counterpart to the loop: without it, a player whose taps and drags did nothing anywhere
    // would pass too.
    player.DragFrom(AtPixel(1280, 300), kDrag);
    EXPECT_GT(Quaternion::Angle(Sight(), sight), 5);
    const Vector3 stood = Hero();
    player.TapAt(AtPixel(1600, 850));
    player.Wait(kSettle);
    EXPECT_GT((Hero() - stood).magnitude(), 1);
}

TEST_F(WideWindow, AMinimisedGameDrawsNothingWhileItWalksAndKeepsItsConnection) {
    // The walk begins before the window is minimised, so its progress afterwards shows that the
    // game goes on.
    player.TapAt(AtPixel(1600, 850));
    const Vector3 from = Hero();
    player.MinimizeWindow();
    // Read after minimising, so that frames drawn before it do not count.
    const std::int64_t drawn = RenderLoop::frameNumber();
    site.DropConnections();
    // Waiting for this text also shows that the connection is restored while nothing is drawn.
    player.WaitForText("已重新連線");
    player.Wait(1);
    EXPECT_GT((Hero() - from).magnitude(), 1) << "the walk stood still";
    EXPECT_EQ(RenderLoop::frameNumber(), drawn);

    player.RestoreWindow();
    EXPECT_GT(RenderLoop::frameNumber(), drawn);
}

}  // namespace
}  // namespace kavrix::test
