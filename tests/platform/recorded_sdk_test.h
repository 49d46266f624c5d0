// The account SDK with a recorder behind the bridge.
#pragma once

#include "support/game/sdk_test.h"
#include "support/native_recorder.h"

namespace kavrix::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RecordedSdkTest : public SdkTest {
protected:
    RecordedSdkTest() {
        StartSdk();
        startCalls = native.TakeCalls();
    }

    NativeRecorder& native = NativeRecorder::Install();
    std::vector<std::string> startCalls;
};

}  // namespace kavrix::test
