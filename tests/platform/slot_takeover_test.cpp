/*
 * Checks that handlers placed into a platform delegate slot are undone correctly. Both tests fire
 * the same slot of the OrvoPlatform singleton and see who hears it, once across an engine restart
 * and once through takeovers stacked on each other.
 */
#include "platform/sdk/slot_takeover.h"

#include "platform/sdk/orvo_platform.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

using SlotTakeoverTest = EngineTest;

TEST_F(SlotTakeoverTest, WhatWasTakenInAnEndedRunIsNeverGivenBack) {
    SlotTakeover taken;
    taken.Take(OrvoPlatform::Instance().doMsgProcessDelegateSuccess, [](const SdkArgs&) {});
    // The take belongs to the run that ends here, so giving back later must leave the new run's
    // handler in place.
    RestartEngine();
    int heard = 0;
    dMsgProcess& slot = OrvoPlatform::Instance().doMsgProcessDelegateSuccess;
    slot = [&](const SdkArgs&) { ++heard; };
    taken.GiveBack();
    slot.Fire(std::nullopt);
    EXPECT_EQ(heard, 1);
}

// By one lender, or by two that give it back in the opposite order.
TEST_F(SlotTakeoverTest, ASlotTakenTwiceEndsWithWhatItHeldBeforeTheFirstTime) {
    std::vector<std::string> heard;
    const auto says = [&](std::string word) { return [&heard, word](const SdkArgs&) { heard.push_back(word); }; };
    dMsgProcess& slot = OrvoPlatform::Instance().doMsgProcessDelegateSuccess;
    slot = says("game");
    {
        SlotTakeover taken;
        taken.Take(slot, says("first"));
        // Here the slot holds "first", yet the end of the scope must bring back "game".
        taken.Take(slot, says("second"));
        slot.Fire(std::nullopt);
    }
    slot.Fire(std::nullopt);
    {
        SlotTakeover outer, inner;
        outer.Take(slot, says("outer"));
        inner.Take(slot, says("inner"));
        inner.GiveBack();
        slot.Fire(std::nullopt);
    }
    slot.Fire(std::nullopt);
    EXPECT_THAT(heard, testing::ElementsAre("second", "game", "outer", "game"));
}

}  // namespace
}  // namespace kavrix::test
