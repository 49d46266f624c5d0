/*
 * Checks that a per-run object ends before the one it relies on, and that ResetRunState leaves
 * fresh objects for the next run.
 */
#include "engine/base/per_run.h"

#include <gmock/gmock.h>

namespace kavrix {
namespace {

std::vector<std::string> ended;

struct Lower {
    int value = 0;
    ~Lower() { ended.push_back("lower"); }
};

struct Upper {
    // Asking for Lower here creates it while Upper is still being built, which lets it outlive
    // Upper.
    Lower& lower = PerRun<Lower>();
    ~Upper() { ended.push_back(FindPerRun<Lower>() ? "upper, lower alive" : "upper, lower gone"); }
};

TEST(PerRun, StateEndsBeforeWhatItNeedsAndTheNextRunStartsClean) {
    PerRun<Upper>().lower.value = 7;
    ResetRunState();
    EXPECT_THAT(ended, testing::ElementsAre("upper, lower alive", "lower"));
    EXPECT_EQ(PerRun<Lower>().value, 0);
}

}  // namespace
}  // namespace kavrix
