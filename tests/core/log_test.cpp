#include "core/log.h"

#include "core/exception_base.h"
#include "core/vq_debug.h"
#include "engine/base/application.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LogTest = EngineTest;

template <class T>
struct Receiver {
    static std::vector<T> OnConnect(int) {
        NexorUtil::Log::Debug("port {0}", 80);
        [] { NexorUtil::Log::Warn("{0} stays"); }();
        return {};
    }
};

struct Refusal : ExceptionBase {
    explicit Refusal(int no, const std::vector<FormatArg>& args = {}) : ExceptionBase(ToMessage, no, args) {}
    static std::string ToMessage(int, Args args) { return Format("refused by {0}", args); }
};

TEST_F(LogTest, EachLevelAddsItsKindOfEntry) {
    const std::pair<int, std::size_t> entriesByLevel[] = {{-1, 0}, {0, 2}, {1, 2}, {2, 4}, {3, 4}, {4, 5}, {5, 7}};
    for (const auto& [level, entries] : entriesByLevel) {
        const std::size_t before = Logged().size();
        VQDebug::SetLogLevel(level);
        VQDebug::LogError("error");
        VQDebug::LogErrorFormat("{0}", "error");
        VQDebug::LogWarning(1);
        VQDebug::LogWarningFormat("{0}", 1);
        VQDebug::LogException(std::runtime_error("thrown"));
        VQDebug::Log(true);
        VQDebug::LogFormat("{0}", true);
        EXPECT_EQ(Logged().size() - before, entries) << level;
    }
    TakeErrors();

    VQDebug::SetLogLevel(VQDebug::Level_Off);
    RestartEngine();
    VQDebug::Log("next run");
    EXPECT_EQ(Logged().back(), "next run");
}

TEST_F(LogTest, UnfilteredLogNamesItsCallerInDebugBuilds) {
    VQDebug::SetLogLevel(VQDebug::Level_Off);
    for (const bool debugBuild : {false, true}) {
        Application::settings().debugBuild = debugBuild;
        Receiver<std::pair<int, int>>::OnConnect(0);
    }
    EXPECT_THAT(Logged(), ElementsAre("port 80", "{0} stays", "[Receiver] OnConnect: port 80",
                                      "[Receiver] OnConnect: {0} stays"));
}

TEST_F(LogTest, StackTraceDropsLeadingLinesButNeverAll) {
    const auto lines = [](int ignored) { return std::ranges::count(VQDebug::GetStackTrace(ignored), '\n'); };
    EXPECT_EQ(lines(-2) - lines(2), 2);
    EXPECT_EQ(lines(1000), 0);
    EXPECT_NE(VQDebug::GetStackTrace(1000), "");
}

TEST_F(LogTest, NumberedExceptionSurvivesAFailingMapping) {
    EXPECT_EQ(Refusal(4096, {"host"}).Message(), "(0x1000) refused by host");
    EXPECT_STREQ(Refusal(-1).what(), "(0xFFFFFFFF) ");
    EXPECT_THAT(Logged(LogType::Log), ElementsAre(HasSubstr("ErrorThe format item")));
}

}  // namespace
}  // namespace kavrix::test
