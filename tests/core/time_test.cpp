/*
 * Tests the time keepers by advancing the fixture's clock by hand instead of waiting. The
 * stopwatch, countdown, server time and frame rate follow that clock, while the frame runners are
 * handed their frame lengths directly. Expected values therefore follow from the sums of the
 * advances.
 */
#include "core/time/fps_calculator.h"
#include "core/time/frame_control.h"
#include "core/time/game_time.h"
#include "core/time/game_timer_simple.h"
#include "core/time/vq_time_cost.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;

using TimeKeepersTest = EngineTest;

TEST_F(TimeKeepersTest, StopwatchFreezesWhenItsBudgetIsSpent) {
    VQTimeCost watch;
    watch.Start(2);
    clock->Advance(0.5);
    EXPECT_FALSE(watch.IsTimeUp());
    // 1.5 seconds are left, and the fraction is cut off, not rounded.
    EXPECT_EQ(watch.GetTimeString(), "00:00:01");
    clock->Advance(6.75);
    EXPECT_TRUE(watch.IsTimeUp());
    // The watch froze when IsTimeUp() returned true, so these 100 seconds are not counted: 0.5 +
    // 6.75 seconds give 7250 ms, and 2 - 7.25 shows as -05.
    clock->Advance(100);
    EXPECT_NEAR(watch.End(), 7250, 0.01);
    EXPECT_EQ(watch.GetTimeString(), "00:00:-05");

    watch.Start(3725);
    EXPECT_EQ(watch.GetTimeString(2), "01:02");
    EXPECT_EQ(watch.GetTimeString(3), "3725");
    watch.Start(90000);
    // This form gives seconds for 3725 but whole days for 90000, which is more than the 86400
    // seconds of one day.
    EXPECT_EQ(watch.GetTimeString(3), "1");
    watch.Start();
    EXPECT_TRUE(watch.IsTimeUp());
}

TEST_F(TimeKeepersTest, CountDownShowsWhatIsLeftAndMayRestart) {
    using enum GameTimerSimple::EnumTimerStringType;
    GameTimerSimple timer;
    const auto texts = [&] {
        return std::array{timer.GetTimerString(hhmmss), timer.GetTimerString(mmss), timer.GetTimerString(ss)};
    };
    timer.Init(3725.3f, true);
    // The largest unit of each form takes the whole rest: 62 * 60 + 5 = 3725.
    EXPECT_THAT(texts(), ElementsAre("01:02:05", "62:05", "3725"));
    clock->Advance(4000);
    EXPECT_THAT(texts(), ElementsAre("00:00:00", "00:00", "00"));
    EXPECT_TRUE(timer.IsTimeOut());
    // The timeout is reported once, although the clock has not moved since the call before.
    EXPECT_FALSE(timer.IsTimeOut());
    timer.SetTimeOut();
    EXPECT_TRUE(timer.IsTimeOut());
}

TEST_F(TimeKeepersTest, ServerTimeRunsOnFromItsLastStamp) {
    GameTime& time = GameTime::instance();
    time.SetServerTime(3 * 86400 + 100);
    clock->Advance(50);
    // Zero is not taken as a stamp: the time still runs on from the last one, 100 + 50 seconds
    // into the day.
    time.SetServerTime(0);
    EXPECT_EQ(time.getAdjustTime(), 3 * 86400 + 150);
    EXPECT_EQ(time.calcServerTimeLeft(3 * 86400 + 200), 50);
    EXPECT_EQ(time.getTodayTime(), 3 * 86400);

    time.SetServerTime(INT32_MIN);
    // The difference does not fit in an int, so the result is held at the maximum.
    EXPECT_EQ(time.calcServerTimeLeft(INT32_MAX), INT32_MAX);
}

TEST(GameTimeTexts, SpansAndWeekdaysAreNamed) {
    // Spans are cut down to whole units of the largest kind that fits, and never fall below one
    // minute, even when negative.
    const std::pair<int, const char*> spans[] = {
        {-1, "1分鐘"}, {119, "1分鐘"}, {3599, "59分鐘"}, {3600, "1小時"}, {86400, "1天"}};
    for (const auto& [seconds, text] : spans) EXPECT_EQ(GameTime::SecConvertFormat(seconds), text);
    EXPECT_EQ(GameTime::NumberToDayOfWeek(7), DayOfWeek::Sunday);
    for (int day = 1; day <= 7; ++day) EXPECT_EQ(GameTime::DayOfWeekToNumber(GameTime::NumberToDayOfWeek(day)), day);
    EXPECT_THROW(GameTime::NumberToDayOfWeek(0), std::invalid_argument);
}

TEST_F(TimeKeepersTest, FrameRateMovesHalfWayInEachWindow) {
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            clock->Advance(0.1);
            FpsCalculator::Update();
            // The second call at the same instant must not count as another frame, or the measured
            // rate would be 20 and not 10.
            FpsCalculator::Update();
        }
        return FpsCalculator::fps();
    };
    // The rate goes from 0 halfway to 10, stays while the next window is open, then goes halfway
    // from 5 to 10.
    EXPECT_NEAR(play(1), 5, 0.01);
    EXPECT_NEAR(play(2), 5, 0.01);
    EXPECT_NEAR(play(1), 7.5, 0.01);
}

TEST_F(TimeKeepersTest, RunnersFireOncePerPeriodWithAllTheTime) {
    FrameControl::CreateInstance();
    const auto control = FrameControl::Instance();
    std::vector<float> fired;
    control->AddRunner([&](float seconds) {
        fired.push_back(seconds);
        // Adding a runner from inside a runner changes the count during the pass, which causes the
        // warning 1/2 below.
        if (fired.size() == 2) control->AddRunner([](float) {});
    });
    control->SetFPS(2);
    // A rate of zero is ignored, so the period stays 0.5 seconds.
    control->SetFPS(0);
    for (const float frame : {0.25f, 0.25f, 3.f, 0.25f}) control->Update(frame);
    // The 3-second frame spans six periods but fires once, with all the time passed. The last 0.25
    // is too short to fire and counts only in Time().
    EXPECT_THAT(fired, ElementsAre(0.5f, 3.f));
    EXPECT_EQ(FrameControl::Time(), 3.75f);
    EXPECT_THAT(Logged(LogType::Warning), ElementsAre("FrameControl.Update not match 1/2"));
}

}  // namespace
}  // namespace kavrix::test
