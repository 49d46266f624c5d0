/*
 * Drives the debug console through its public calls and reads back its queues, history, matches
 * and mode. The fixture starts a small application as far as its Lua process, so a test can plant
 * Lua functions that report with hear() and compare what TakeHeard() returns. Many tests go
 * through Type(), which runs completion before execution; others call the two steps separately
 * where the state between them matters. The console, the GM command manager and the watcher flags
 * are reached through singletons or statics, so later steps of a test build on what its earlier
 * steps left there.
 */
#include "app/process/proc_manager.h"
#include "app/services/developer_services.h"
#include "app/settings/config_mgr.h"
#include "core/vq_debug.h"
#include "devtools/console/debug_console.h"
#include "devtools/console/debug_watcher_mgr.h"
#include "devtools/console/gm_cmd_manager.h"
#include "engine/base/numbers.h"
#include "engine/canvas/events/event_system.h"
#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "support/game/shell_test.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Mode = DebugConsoleBaseBehaviour::Mode;
using Types = DebugConsoleBaseBehaviour::MessageTypes;

// A running application in the Develop mode, whose scripts write down what they hear.
class ConsoleTest : public ShellTest {
protected:
    void SetUp() override {
        FileSet sources = SmallApplication();
        // The setting has to be among the sources before Install(), because the application is
        // started from what was installed.
        sources["app/Resources/_projSettings.ini"] = "[AndroidArguments_Dev]\nGameDevelopMode = 1\n";
        Install(sources);
        StartToLuaProcess();
        // While the log is stopped the console drops messages, so the flag is cleared before a
        // test relies on the queues.
        console().SetStopLog(false);
        // Throws away what the scripts reported during the start, so that a test's first
        // TakeHeard() holds its own calls alone.
        TakeHeard();
    }

    static DebugConsole& console() { return *DebugConsole::Instance(); }

    // The texts of the display queue, with their kinds.
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const auto& message : console().messages()) {
            // The kind is written as its number: 0 for a plain line, 1 for an error, 2 for a
            // warning, 4 for the console's answer to a command. A warning "careful" thus reads
            // "2:careful".
            shown.push_back(ToText(static_cast<int>(message.MessageType())) + ":" + message.MessageText());
        }
        return shown;
    }

    // Enters a line as a user does: the input field is filled, completion looks at it, and then it
    // is executed. Completion must come first, since a GM line is sent only once completion has
    // listed it.
    void Type(const std::string& line) {
        console().inputString() = line;
        console().EvalInputStr(line);
        console().EvalInputStringDeprecated(line);
        RunFrames();
    }

    // Press and release fall into different frames, so the game sees the key held in between, and
    // the key is up again for the next press.
    void PressBackQuote() {
        InputFeed::KeyDown(KeyCode::BackQuote);
        RunFrames();
        InputFeed::KeyUp(KeyCode::BackQuote);
        RunFrames();
    }

    // Fifteen frames outlast the slide of an opening or closing console. Until it ends,
    // switch_mode() refuses and a warning does not reopen the console.
    void WaitForSlide() { RunFrames(15); }
};

TEST_F(ConsoleTest, BackQuoteOpensAndClosesAndTheGameTakesItsInputBack) {
    // Taken while the event system is enabled, so the later checks ask the same object and do not
    // depend on what current() gives once the console has disabled it.
    const Handle<EventSystem> events = EventSystem::current();
    PressBackQuote();
    EXPECT_TRUE(console().isOpen());
    EXPECT_EQ(console().mode(), Mode::Log);
    EXPECT_FALSE(events->enabled());

    // Closing by the "close" command is a full close, and the slide that began with the opening ends closed too.
    WaitForSlide();
    Type("close");
    EXPECT_FALSE(console().isOpen());
    EXPECT_EQ(console().mode(), Mode::None);
    EXPECT_TRUE(events->enabled());

    PressBackQuote();
    ASSERT_TRUE(console().isOpen());
    EXPECT_FALSE(console().switch_mode(Mode::CopyLog)) << "refused while it slides";
    WaitForSlide();
    EXPECT_TRUE(console().switch_mode(Mode::CopyLog));
    WaitForSlide();
    // Asking for the mode that is already shown works as a toggle: the call returns true and the
    // console ends up closed. A true result therefore does not mean that the console is open.
    EXPECT_TRUE(console().switch_mode(Mode::CopyLog)) << "the mode shown closes";
    EXPECT_FALSE(console().isOpen());
    EXPECT_TRUE(events->enabled());

    WaitForSlide();
    PressBackQuote();
    EXPECT_TRUE(console().isOpen()) << "a closing slide ends, so the console opens again";
    DebugConsoleBaseBehaviour::SetIsOpen(false);
    EXPECT_TRUE(events->enabled()) << "the scripts' way of closing it";
}

TEST_F(ConsoleTest, MirrorsTheLogIntoBoundedQueuesAndOpensOnAWarning) {
    VQDebug::Log("plain");
    EXPECT_FALSE(console().isOpen());
    VQDebug::LogWarning("careful");
    EXPECT_TRUE(console().isOpen());
    EXPECT_EQ(console().mode(), Mode::Log);
    // The line break inside the text survives in the queue, and the stack trace, empty here, is
    // appended behind a comma.
    EngineLog::Error("broken\nhere");
    TakeErrors();
    EXPECT_THAT(Shown(), ElementsAre("0:plain", "2:careful", "1:broken\nhere,[StackTrace]:"));

    console().CMDClose({});
    VQDebug::LogWarning("again");
    EXPECT_FALSE(console().isOpen()) << "a warning within the slide does not reopen it";

    for (int i = 0; i < 300; ++i) console().LogMessage("line " + ToText(i));
    EXPECT_EQ(console().messages().size(), 127u);
    EXPECT_EQ(console().backMessages().size(), 249u);
    EXPECT_EQ(console().messages().back().MessageText(), "line 299");

    console().SetStopLog(true);
    console().LogMessage("dropped");
    EXPECT_EQ(console().messages().back().MessageText(), "line 299");
}

TEST_F(ConsoleTest, CopyableTextMarksEachKind) {
    // A message without a stated kind is a plain line, which gets the ">> " mark but neither a
    // colour tag nor a name in brackets.
    console().LogMessage("a");
    console().LogMessage("b", Types::System);
    console().LogMessage("c", Types::Warning);
    console().LogMessage("d", Types::Error);
    console().LogMessage("e", Types::Command);
    console().CMDClose({});
    console().BuildDisplayString();
    EXPECT_EQ(console().displayString(),
              ">> a\n<color=#ffffffff>>> [system]b</color>\n<color=#ffa500ff>>> [warning]c</color>\n"
              "<color=#ff0000ff>>> [error]d</color>\n<color=#ff00ffff>>> [command]e</color>\n");
    console().ClearLog();
    console().BuildDisplayString();
    EXPECT_THAT(console().displayString(), HasSubstr("[command]e")) << "kept until the next message";
}

TEST_F(ConsoleTest, ALineGoesToTheConsoleThenToTheScriptsThenToTheServer) {
    // The planted handler claims just the lines that begin with "luacmd". Lua's find gives a
    // position or nil, and the comparison turns that into the boolean answer: "luacmd 1" ends
    // here, "nothing" is passed on.
    Lua(R"(ZvkDebugCommand = {Call = function(line) hear("Call", line) return line:find("^luacmd") ~= nil end})");
    // An empty default function leaves no receiver behind the scripts, so a line that nobody
    // claims is answered with "***Unknown Command***".
    console().SetDefaultCmdFunc({});

    Type("/?");
    EXPECT_THAT(Shown(), Contains("4:End Of Command List"));
    // The request for the command list is not remembered. The four lines typed next are, newest
    // first, with their capitals and blanks kept.
    EXPECT_THAT(console().history(), IsEmpty());

    // The command is found in spite of its capitals. An empty argument and a word that is no
    // number are told apart: the first reaches memtest as 1, the second as 0.
    Type("MEMTEST  5");
    Type("memtest x");
    Type("luacmd 1");
    Type("nothing");
    EXPECT_THAT(TakeHeard(), ElementsAre("memtest(1)", "memtest(0)", "Call(luacmd 1)", "Call(nothing)"))
        << "two blanks give an empty first argument, and a word that is no number counts as 0";
    EXPECT_EQ(Shown().back(), "4:***Unknown Command***");
    EXPECT_THAT(console().history(), ElementsAre("nothing", "luacmd 1", "memtest x", "MEMTEST  5"));

    for (int i = 0; i < 25; ++i) console().EvalInputStringDeprecated("line " + ToText(i));
    EXPECT_EQ(console().history().size(), 20u);
    EXPECT_EQ(console().history().back(), "line 5");
}

TEST_F(ConsoleTest, AGmLineIsSentOnlyOnceCompletionHasListedIt) {
    Lua(R"(function ProcessLoginGame:SendStrCommand(line) hear("SendStrCommand", self, line) end)");
    GMCmdManager::Instance().AddGMCommand(1, "gm_who", "who is in");
    // The command is looked up among the matches that completion gathered, not among the
    // registered ones. It was registered a line earlier, but no completion has run since, so it is
    // not found and nothing is sent.
    console().CMDGMCmd("gm_who");
    EXPECT_THAT(Logged(LogType::Warning), Contains("Command not found"));
    EXPECT_THAT(TakeHeard(), IsEmpty());

    // Type() completes the line before executing it, so the command is listed in time. The whole
    // line goes out, arguments included.
    Type("gm_who all");
    EXPECT_THAT(TakeHeard(), ElementsAre("SendStrCommand(self,gm_who all)"));
}

TEST_F(ConsoleTest, CompletionShowsTheSideThatAgreesFurther) {
    GMCmdManager& gm = GMCmdManager::Instance();
    gm.AddGMCommand(1, "memx", "gm");
    const std::vector<std::string> names{"memsize", "luaheap"}, comments{"theirs", "heap"};
    DeveloperServices::RegisterZvkDebugCommand(&names, &comments);

    // "mem" agrees over three letters with the GM command "memx" and with the console's "memsize",
    // so both sides reach 3. The scripts registered "memsize" too, with the comment "theirs",
    // which does not replace the console's own.
    console().EvalInputStr("mem");
    EXPECT_EQ(gm.GetMaxMatch(), 3);
    EXPECT_EQ(console().GetMaxMatch(), 3);
    EXPECT_EQ(console().GetMatchDatas().at("memsize"), "顯示 Texture佔記憶體") << "the console's entry wins";

    // The fourth letter fits the console's "memtest" but not "memx", so the console's side goes on
    // to 4 with one match while the other stays at 3.
    console().EvalInputStr("memt");
    EXPECT_EQ(console().GetMaxMatch(), 4);
    EXPECT_EQ(gm.GetMaxMatch(), 3);
    EXPECT_EQ(console().GetMatchDataNum(), 1);

    console().EvalInputStr("luaheapx 2");
    EXPECT_EQ(console().GetMatchDatas().at("luaheap"), "[Lua] heap") << "a command that the word continues";

    // These two letters do begin "luaheap", yet neither side lists a match for them.
    console().EvalInputStr("lu");
    EXPECT_EQ(console().GetMatchDataNum() + gm.GetMatchDataNum(), 0);
}

TEST_F(ConsoleTest, CommandsAreRegisteredAndRemovedByTheirLowerCaseNames) {
    int runs = 0;
    // The callback holds a reference to the local counter, so it must be unregistered before the
    // test returns.
    DebugConsoleBaseBehaviour::RegisterCommand("Ping", [&](const auto&) { ++runs; });
    // "PING" and "Ping" are one name to the registry. A second registration throws instead of
    // replacing the first, which is the one that counts below.
    EXPECT_THROW(console().RegisterCommandCallback("PING", {}), std::invalid_argument);
    Type("ping");
    DebugConsoleBaseBehaviour::UnRegisterCommand("Ping");
    console().SetDefaultCmdFunc({});
    Type("ping");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Shown().back(), "4:***Unknown Command***");
}

TEST_F(ConsoleTest, TheSwitchCommandsTakeOneOrNothing) {
    // The number of arguments decides, not their text: exactly one turns the flag on, even "0" or
    // "x". None turns it off again, and two do not turn it on.
    for (const auto& [line, on] : {std::pair{"showrealfps 1", true},
                                   {"showrealfps 0", true},
                                   {"showrealfps x", true},
                                   {"showrealfps", false},
                                   {"showrealfps 1 1", false}}) {
        Type(line);
        EXPECT_EQ(DebugWatcherMgr::bShowReal(), on) << line;
    }
    Type("enabledrawcallcount 1");
    EXPECT_TRUE(Lua("return DebugWatcherMgr.bDrawCallEnable").As<bool>());
    Type("enabledrawcallcount");
    EXPECT_FALSE(DebugWatcherMgr::bDrawCallEnable());
}

TEST_F(ConsoleTest, InformationCommandsReportRealFigures) {
    Preferences::SetString(ConfigMgr::GetPlayerPrefName(27), "hashes");
    Type("clearbundlehash");
    EXPECT_FALSE(Preferences::HasKey(ConfigMgr::GetPlayerPrefName(27)));

    // Probe brings three objects along: itself, Inner and Innermost. Numbered among all objects,
    // the next root stands 3 places further on; numbered among roots alone it would be 1.
    Spawn(R"({"name": "Probe", "children": [{"name": "Inner", "children": [{"name": "Innermost"}]}]})");
    Spawn(R"({"name": "Next"})");
    Type("memsize");
    Type("showrootgameobjects");
    Type("showscreensize");
    const std::vector<std::string> logged = Logged();
    // The pattern wants a first digit from 1 to 9, so a total of 0 bytes fails here, whereas the
    // allocated memory below may be any number.
    EXPECT_THAT(logged, Contains(testing::MatchesRegex("Total Texture object  using: [1-9][0-9]* Bytes")));
    EXPECT_THAT(logged, Contains(testing::MatchesRegex("Total TotalAllocatedMemory [0-9]+ Bytes")));
    EXPECT_THAT(logged, Contains(HasSubstr("All GameObjects Root Counts: ")));
    // Reads the number between the leading tab and the first colon of the line that ends with the
    // root's name: "\t12: Probe" gives 12. A missing line or an unreadable number gives -1.
    const auto placeOf = [&](const std::string& root) {
        const auto line = std::ranges::find_if(
            logged, [&](const std::string& each) { return each.starts_with("\t") && each.ends_with(": " + root); });
        return line == logged.end() ? -1 : ParseInteger(line->substr(1, line->find(':') - 1)).value_or(-1);
    };
    EXPECT_EQ(placeOf("Next") - placeOf("Probe"), 3) << "a root is numbered among all the objects";
    EXPECT_GE(placeOf("Main"), 0);
    EXPECT_THAT(logged, Contains("Final Screen Width: 1280 Height: 720 Aspect: 1.777778"));
}

TEST_F(ConsoleTest, QuickLoginCallsTheLoginProcessInOrder) {
    // These replace the login process's own functions, so the command's calls are recorded and no
    // login takes place.
    Lua(R"(for _, name in ipairs({"SetupLoginServerInfo", "SetupLoginInfo", "DoLogin"}) do
               ProcessLoginGame[name] = function(...) hear(name, ...) end
           end)");
    Type("trylogin 127.0.0.1 7000 tester");
    EXPECT_THAT(TakeHeard(), ElementsAre("SetupLoginServerInfo(self,1,127.0.0.1,7000)",
                                         "SetupLoginInfo(self,tester,,TryLogin)", "DoLogin(self,1)"));
    // A port that is no integer ends in an error, and two arguments instead of three do nothing.
    // The empty list at the end covers both lines: none of the three functions was called.
    Type("trylogin 127.0.0.1 port tester");
    ExpectError("is not an integer");
    Type("trylogin 127.0.0.1 7000");
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(ConsoleTest, ScriptCommandsKeepTheirLastComment) {
    // Names and comments are paired by position. The later "second" replaces "first", while lists
    // of unequal length and missing names register nothing, so the joined result is "second", "b"
    // and "nil".
    Lua(R"(BaseProcLua.RegisterZvkDebugCommand({"a", "b"}, {"first", "b"})
           BaseProcLua.RegisterZvkDebugCommand({"a"}, {"second"})
           BaseProcLua.RegisterZvkDebugCommand({"c"}, {"one", "two"})
           BaseProcLua.RegisterZvkDebugCommand(nil, {"x"}))");
    EXPECT_EQ(Lua("local t = BaseProcLua.ZvkDebugCommand return t.a .. t.b .. tostring(t.c)").As<std::string>(),
              "secondbnil");
}

}  // namespace
}  // namespace kavrix::test
