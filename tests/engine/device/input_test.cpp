#include "engine/device/input.h"

#include <gtest/gtest.h>

#include "engine/base/frame_hook.h"
#include "engine/base/per_run.h"

namespace kavrix::test {
namespace {

class InputTest : public testing::Test {
protected:
    ~InputTest() override { ResetRunState(); }
    static void Frame() { FrameHook::Run(FramePhase::Input); }
};

TEST_F(InputTest, KeyStrokesBetweenTwoFramesAreAllSeen) {
    for (int i = 0; i < 2; ++i) {
        InputFeed::KeyDown(KeyCode::Escape);
        InputFeed::KeyUp(KeyCode::Escape);
    }
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    std::string seen;
    for (int i = 0; i < 5; ++i) {
        Frame();
        seen += Input::GetKeyDown(KeyCode::Escape) ? 'v' : Input::GetKeyUp(KeyCode::Escape) ? '^' : '-';
    }
    EXPECT_EQ(seen, "v^v^-");
}

TEST_F(InputTest, RepeatsAreKeystrokesButNotPresses) {
    InputFeed::KeyDown(KeyCode::LeftShift);
    InputFeed::KeyDown(KeyCode::LeftArrow);
    Frame();
    InputFeed::KeyDown(KeyCode::LeftArrow);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow));
    ASSERT_EQ(Input::keystrokes().size(), 1u);
    EXPECT_TRUE(Input::keystrokes()[0].shift);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
}

TEST_F(InputTest, AQuickMouseFlickIsATouchThatBeginsWhereItWasPressed) {
    InputFeed::MouseMove({10, 10});
    InputFeed::MouseDown(0);
    InputFeed::MouseMove({50, 10});
    InputFeed::MouseUp(0);

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 10}));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{40, 0}));
    Frame();
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, OnlyTheFirstFingerStandsInForTheMouse) {
    InputFeed::TouchDown(700, {1, 1});
    InputFeed::TouchDown(900, {2, 2});
    Frame();
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    InputFeed::TouchUp(900, {3, 3});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::mousePosition(), (Vector3{1, 1, 0}));
    EXPECT_TRUE(Input::GetMouseButton(0));

    InputFeed::ReleaseAll();
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, UnknownKeysAndButtonsAreNeverDown) {
    InputFeed::KeyDown(static_cast<KeyCode>(-5));
    InputFeed::MouseDown(7);
    Frame();
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(100000)));
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, TextInputIsWantedUntilAFramePassesWithoutARequest) {
    Input::RequestTextInput({});
    Frame();
    EXPECT_TRUE(Input::textInputWanted());
    Frame();
    EXPECT_FALSE(Input::textInputWanted());
}

}  // namespace
}  // namespace kavrix::test
