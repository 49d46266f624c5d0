#include "platform/sdk/slot_takeover.h"

#include "platform/sdk/orvo_platform.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

using SlotTakeoverTest = EngineTest;

TEST_F(SlotTakeoverTest, WhatWasTakenInAnEndedRunIsNeverGivenBack) {
    SlotTakeover taken;
    taken.Take(OrvoPlatform::Instance().doMsgProcessDelegateSuccess, [](const SdkArgs&) {});
    RestartEngine();
    int heard = 0;
    dMsgProcess& slot = OrvoPlatform::Instance().doMsgProcessDelegateSuccess;
    slot = [&](const SdkArgs&) { ++heard; };
    taken.GiveBack();
    slot.Fire(std::nullopt);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace kavrix::test
