#include <gmock/gmock.h>

#include "engine/base/per_run.h"

namespace {

// No test sees the statics of the one before it, whether or not that one ran an engine.
class RunStateReset : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { kavrix::ResetRunState(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<RunStateReset>().release());
    return RUN_ALL_TESTS();
}
