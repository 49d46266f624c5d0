/*
 * Follows background jobs from Jobs::Run to their callbacks. The work runs on another thread, and
 * its outcome, an empty string or the exception's message, is handed over when frames run. Ending
 * the run waits for running work but drops its callback.
 */
#include "engine/base/jobs.h"

#include <atomic>
#include <thread>

#include "support/engine_test.h"

namespace kavrix::test {
namespace {

using JobsTest = EngineTest;

TEST_F(JobsTest, WorkRunsElsewhereAndItsOutcomeArrivesInTheFrame) {
    std::thread::id worker;
    std::vector<std::string> outcomes;
    const auto note = [&](const std::string& error) { outcomes.push_back(error); };
    Jobs::Run([&] { worker = std::this_thread::get_id(); }, note);
    Jobs::Run([] { throw std::runtime_error("bad data"); }, note);

    // The work is finished after this wait, yet no outcome has been noted, since callbacks are
    // held back until RunFrames.
    ASSERT_TRUE(Jobs::WaitUntilIdle());
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_THAT(outcomes, testing::IsEmpty());
    RunFrames();
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre("", "bad data"));
}

TEST_F(JobsTest, TheEndOfTheRunWaitsForRunningWorkAndFinishesNothing) {
    std::atomic<bool> started = false;
    bool completed = false;
    Jobs::Run(
        [&] {
            // Set first, so that the restart below meets a job in progress and not one still
            // waiting to start.
            started = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            completed = true;
        },
        [](const std::string&) { ADD_FAILURE(); });
    while (!started) std::this_thread::yield();

    RestartEngine();
    EXPECT_TRUE(completed);
    RunFrames();
}

}  // namespace
}  // namespace kavrix::test
