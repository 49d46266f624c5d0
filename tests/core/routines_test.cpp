#include "core/routines/coroutine_executer.h"
#include "core/routines/vq_coroutine.h"
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

class RoutinesTest : public EngineTest {
protected:
    // Writes each letter to the trace, with a pause between two.
    Routine Spell(std::string letters) {
        for (std::size_t index = 0; index < letters.size(); ++index) {
            if (index > 0) co_await NextFrame();
            trace += letters[index];
        }
    }

    Routine Await(ICS::Node node, char after) {
        co_await ICS::Yield(node);
        trace += after;
    }

    Routine Do(std::function<void()> action, ICS::Node next, char after) {
        action();
        co_await ICS::Yield(next);
        trace += after;
    }

    Routine Nest(Routine inner) {
        co_await VQCoroutine::Nested(std::move(inner));
        trace += "back";
    }

    static ICS::Node NodeOf(Routine routine) { return ICS::LogicCoroutine::covertToCoroutine(std::move(routine)); }

    // Ticks four times a second until all is done; a bar ends each tick in the trace.
    std::string Finish() {
        for (int tick = 0; tick < 20 && !executer.finished(); ++tick) {
            executer.Update();
            trace += '|';
            RunFrames(1, 0.25f);
        }
        return std::exchange(trace, {});
    }

    std::string trace;
    ICS::CoroutineExecuter executer;
};

TEST_F(RoutinesTest, WorkRunsBesideAfterOrBeforeTheRest) {
    EXPECT_TRUE(executer.finished());
    executer + Spell("ab") + Spell("123");
    executer / Spell("z");
    executer.RunBefore(Spell("xy"));
    EXPECT_EQ(Finish(), "x|y|a1|b2|3|z|");

    executer.Run(Spell("b") + (NodeOf(Spell("1")) / Spell("2")) + NodeOf(Spell("c")));
    EXPECT_EQ(Finish(), "1bc|2|");
}

TEST_F(RoutinesTest, YieldedNodesHoldTheRoutine) {
    executer.Run(Await(NodeOf(Spell("a")), '!'));
    EXPECT_EQ(Finish(), "a!|");
    executer.Run(Await(NodeOf(Spell("ab")), '!'));
    EXPECT_EQ(Finish(), "a|b|!|");
    executer.Run(Await(ICS::WaitSeconds(0), '!'));
    EXPECT_EQ(Finish(), "!|");
    executer.Run(Await(ICS::WaitSeconds(0.6f), '!'));
    EXPECT_EQ(Finish(), "|||!|");
    executer.Run(Await(NodeOf(Await(ICS::WaitSeconds(0.6f), 'a')), '!'));
    EXPECT_EQ(Finish(), "|||a|!|") << "the first wait of a nested routine counts too";
}

TEST_F(RoutinesTest, WorkScheduledDuringATickIsKept) {
    executer.Run(Do([this] { executer.Run(Spell("ab")); }, nullptr, '!'));
    EXPECT_EQ(Finish(), "a|!b|");

    // The root is now the routine itself, and the wait that it yields must outlast its replacement.
    executer.RunAfter(Spell("x"));
    Finish();
    executer.RunAfter(Do([this] { executer.Run(Spell("a")); }, ICS::WaitSeconds(0.6f), '!'));
    EXPECT_EQ(Finish(), "|a||!|");
}

TEST_F(RoutinesTest, ClearDuringATickStopsEverythingAtOnce) {
    const auto held = std::make_shared<int>();
    const auto restart = [this, held] {
        executer.clear();
        executer.Run(Spell("n"));
    };
    executer + Spell("ab") + Do(restart, NodeOf(Spell("?")), '!') + Spell("12");
    EXPECT_EQ(Finish(), "a|n|");
    EXPECT_EQ(held.use_count(), 2) << "the dropped routine is freed";
}

TEST_F(RoutinesTest, ThrowingRoutineDoesNotBlockTheExecuter) {
    executer + Do([] { throw std::runtime_error("broken"); }, nullptr, '!') + Spell("a");
    EXPECT_THROW(executer.Update(), std::runtime_error);
    EXPECT_EQ(Finish(), "a|");
}

TEST_F(RoutinesTest, ChainTakesAStepToEnterAndToLeaveALevel) {
    VQCoroutine chain(Nest([]() -> Routine { co_await WaitForSeconds(2); }()));
    std::vector<float> waits;
    while (chain.MoveNext()) waits.push_back(chain.Current().seconds);
    EXPECT_THAT(waits, testing::ElementsAre(0, 2, 0));
    EXPECT_EQ(trace, "back");
    EXPECT_FALSE(chain.MoveNext());
    EXPECT_THROW(chain.Reset(), std::logic_error);
}

TEST_F(RoutinesTest, FailureDeepInAChainEndsAllOfIt) {
    Routine failing = Do([] { throw std::runtime_error("broken"); }, nullptr, '!');
    auto& host = GameObject::Create().AddComponent<Behaviour>();
    const RoutineHandle chain = host.StartCoroutine(VQCoroutine(Nest(Nest(std::move(failing)))));
    EXPECT_TRUE(chain.running());
    RunFrames(4);
    EXPECT_FALSE(chain.running());
    EXPECT_EQ(trace, "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("broken"));
}

}  // namespace
}  // namespace kavrix::test
