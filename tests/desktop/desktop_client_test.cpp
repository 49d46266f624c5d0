/*
 * Checks how the command line becomes client options, then runs the whole client from its start to
 * the quit. The run goes through two rounds, the first ended by a restart request. The last test
 * gives the client a folder without an application, which it must refuse while it is being
 * constructed.
 */
#include "app/process/proc_manager.h"
#include "desktop/command_line.h"
#include "engine/base/frame_hook.h"
#include "engine/base/per_run.h"
#include "platform/sdk/orvo_tools.h"
#include "support/game/shell_test.h"

namespace kavrix::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::optional<ClientOptions> Parse(std::vector<const char*> arguments) { return ParseCommandLine(arguments); }

TEST(CommandLineTest, ReadsTheFlagsAndNamesWhatIsWrong) {
    const auto options = Parse({"--size", "2340x1080", "--app", "/a", "--data", "/d"});
    EXPECT_EQ(std::tuple(options->appDirectory, options->dataDirectory, options->width, options->height),
              std::tuple("/a", "/d", 2340, 1080));
    // Asking for help is no error: it gives an empty result instead of an exception.
    EXPECT_FALSE(Parse({"--help"}));

    const auto refused = [](const char* reason) { return ThrowsMessage<std::invalid_argument>(HasSubstr(reason)); };
    EXPECT_THAT([] { Parse({}); }, refused("--app is needed"));
    EXPECT_THAT([] { Parse({"--app"}); }, refused("needs a value"));
    EXPECT_THAT([] { Parse({"--fast"}); }, refused("--fast"));
    // In turn: no separator, a zero width, a height that is too large, no numbers, and a third
    // part.
    for (const char* size : {"1280", "0x720", "1280x99999", "axb", "1x2x3"}) {
        EXPECT_THAT([=] { Parse({"--app", "/a", "--size", size}); }, refused("WxH"));
    }
}

using DesktopClientTest = ShellTest;

TEST_F(DesktopClientTest, RunsUntilTheGameQuitsAndStartsAgainWhenAskedTo) {
    Install();
    // The client brings up an engine of its own, so the fixture's engine is released first.
    engine.reset();
    int runs = 0;
    const auto leaveTheTitle = [&] {
        if (CurrentProcess() != EProcID::ProcessLunchGame) return;
        // The hook runs every frame and acts once the title process is reached. The first run then
        // asks for a restart and the second quits, which ends RunClient() with a count of 2.
        runs == 1 ? OrvoTools::RestartUnity() : Application::Quit();
    };
    RunClient({.appDirectory = temp / "app",
               .dataDirectory = temp / "data",
               .display = ClientDisplay::None,
               .beforeStart = [&](DesktopServices&) {
                   // This is called before each run, so it both counts the runs and sets the hook
                   // anew for each one.
                   ++runs;
                   PerRun<std::optional<FrameHook>>().emplace(FramePhase::Present, "test", leaveTheTitle);
               }});
    EXPECT_EQ(runs, 2);
}

TEST_F(DesktopClientTest, RefusesAFolderThatHoldsNoApplication) {
    engine.reset();
    const ClientOptions options{.appDirectory = temp / "app", .dataDirectory = temp / "data"};
    EXPECT_THAT([&] { DesktopClient{options}; }, ThrowsMessage<std::runtime_error>(HasSubstr("no start scene")));
}

}  // namespace
}  // namespace kavrix::test
