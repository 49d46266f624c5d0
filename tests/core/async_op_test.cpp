#include "core/async/async_op_manager.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

using namespace Async;
using testing::ElementsAre;
using testing::HasSubstr;

// Counts its calls, and throws the text that it is executed with.
struct Probe : AsyncOpBase {
    using AsyncOpBase::AsyncOpBase;

    void OnExecute(std::span<const Value> args) override {
        ++executions;
        if (!args.empty()) throw std::runtime_error(args[0].text());
    }
    void OnTick() override { ++ticks; }

    int executions = 0;
    int ticks = 0;
};

class AsyncOpTest : public EngineTest {
protected:
    using Dispatcher = EventDispatcher<AsyncOpEvent>;

    AsyncOpTest() {
        const auto note = [this](AsyncOpEvent& event) {
            announced.push_back(std::any_cast<AsyncOpErrorCapturedEventArgs>(event.EventArgs).Error.Message());
        };
        manager.Event().AddListener(AsyncOpEventType::ERROR_CAPTURED, Dispatcher::MakeHandler(note));
    }

    AsyncOpManager& manager = AsyncOpManager::Instance();
    std::vector<std::string> announced;
};

TEST_F(AsyncOpTest, StartsOnceAndTicksOnceInEachLaterFrame) {
    const auto probe = std::make_shared<Probe>(1, 0);
    probe->Execute();
    probe->Execute();
    const RoutineHandle waiter = manager.StartCoroutine(UntilDone(probe));
    EXPECT_EQ(probe->ticks, 0);
    RunFrames(3);
    EXPECT_FALSE(probe->IsDone());
    EXPECT_EQ(probe->executions, 1);
    EXPECT_EQ(probe->ticks, 3);

    probe->Done();
    probe->Done(AsyncOpException(AsyncOpExceptionNo::OP_TIMEOUT));
    RunFrames();
    EXPECT_EQ(probe->Error(), nullptr);
    EXPECT_FALSE(waiter.running());
}

TEST_F(AsyncOpTest, EachFailureIsAnnouncedOnceEvenAfterAListenerThrows) {
    manager.Event().AddListener(1, Dispatcher::MakeHandler([](AsyncOpEvent&) { throw std::runtime_error("deaf"); }));
    const auto endless = manager.CreateManagedAsyncOp<Probe>(AsyncOpDefine::WITHOUT_TIMEOUT);
    const auto slow = manager.CreateManagedAsyncOp<Probe>(0.3f);
    manager.CreateManagedAsyncOp<Probe>()->Execute(*MakeArgs("no disk"));
    RunSeconds(1);

    EXPECT_THAT(announced,
                ElementsAre("(0x0002) Failed to execute async operation: no disk", "(0x0004) Async operation timeout"));
    EXPECT_THAT(TakeErrors(), ElementsAre("deaf", HasSubstr("An async (Probe) operation ("), "deaf",
                                          HasSubstr(Format("({0}) error captured: (0x0004)", slow->Id()))));
    EXPECT_EQ(manager.GetManagedAsyncOp<Probe>(endless->Id()), endless);
    EXPECT_EQ(manager.TryGetManagedAsyncOp<Probe>(slow->Id()), nullptr);
    EXPECT_THROW(manager.GetManagedAsyncOp<Probe>(slow->Id()), std::out_of_range);
}

TEST_F(AsyncOpTest, PoolAndIdsOfOneSecondAreLimited) {
    std::map<int, int> countByError;
    for (int count = 0; count < 4097; ++count) {
        const auto probe = manager.CreateManagedAsyncOp<Probe>();
        ++countByError[probe->Error() ? probe->Error()->No() : 0];
    }
    EXPECT_EQ(countByError, (std::map<int, int>{{0, 1024}, {1, 1}, {3, 3072}}));
    RunSeconds(0.2f);
    EXPECT_THAT(announced, testing::IsEmpty());
}

TEST_F(AsyncOpTest, RemovingAListenerTakesBackItsLatestAddition) {
    std::string trace;
    const auto a = Dispatcher::MakeHandler([&](AsyncOpEvent&) { trace += "a"; });
    const auto b = Dispatcher::MakeHandler([&](AsyncOpEvent& event) { trace += ToText(event.EventType); });
    Dispatcher dispatcher;
    for (const auto& handler : {a, a, b, a}) dispatcher.AddListener(7, handler);
    dispatcher.RemoveListener(7, a);
    dispatcher.RemoveListener(8, a);
    dispatcher.Dispatch(7, nullptr);
    dispatcher.Dispatch(7);
    EXPECT_EQ(trace, "aa7");
}

}  // namespace
}  // namespace kavrix::test
