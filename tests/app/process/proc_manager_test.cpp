/*
 * Drives GameProcMgr with three processes written in Lua and compares the order in which their
 * hooks run. Each hook appends a word such as "login.Enter" to a shared log, and Step performs one
 * update and returns the log gathered since the last Step. Requests are made either at once or
 * deferred to an update, which is what the flag of SwitchProc selects.
 */
#include "app/process/proc_manager.h"

#include "app/process/base_proc_lua.h"
#include "app/process/proc_factory.h"
#include "engine/base/per_run.h"
#include "support/game/game_test.h"

namespace kavrix::test {
namespace {

using enum EProcID;

class Processes : public GameTest {
protected:
    // The manager has to exist before the script runs, since the script keeps GameProcMgr.Instance
    // in a global. A test changes a hook by defining On plus its name, and that function's result
    // then replaces the default true.
    Processes() {
        GameProcMgr::CreateInstance();
        Lua(R"(
            log, manager = {}, GameProcMgr.Instance
            ProcessBase = {SetProcessC = function(self, native) self.native = native end}
            for name, short in pairs{ProcessLoginGame = "login", ProcessCreateChar = "create", ProcessInGame = "game"} do
                local module = {Instance = function() return {} end}
                for _, hook in ipairs{"Enter", "Leave", "Update", "Destroy"} do
                    module["V_" .. hook] = function(self, argument)
                        local suffix = hook == "Enter" and argument and ":" .. argument[0] or ""
                        log[#log + 1] = short .. "." .. hook .. suffix
                        if module["On" .. hook] then return module["On" .. hook](self) end
                        return true
                    end
                end
                _G[name] = module
            end
        )");
    }

    static GameProcMgr& manager() { return *GameProcMgr::Instance(); }
    // Emptying the log here means that a result also holds hooks run before the update, such as
    // those of an immediate switch.
    std::string Step(float seconds = 0) {
        manager().Update(seconds);
        return Lua("local text = table.concat(log, ' ') log = {} return text").text();
    }
};

TEST_F(Processes, ChangesApplyAroundTheUpdateAndTheLastRequestWins) {
    manager().SwitchProc(ProcessInGame, false);
    manager().SwitchProc(ProcessLoginGame, MakeArgs("hi"), false);
    EXPECT_EQ(Step(), "login.Enter:hi login.Update");

    Lua("function ProcessLoginGame.OnUpdate() manager:SwitchProc(EProcID.ProcessCreateChar, false) end");
    // The request made while entering waits for the next update. There the later request for the
    // current process replaces it, so neither a change nor game.Enter follows.
    Lua("function ProcessCreateChar.OnEnter() manager:SwitchProc(EProcID.ProcessInGame, false) return 1 end");
    EXPECT_EQ(Step(), "login.Update login.Leave login.Destroy create.Enter");
    manager().SwitchProc(ProcessCreateChar, false);
    EXPECT_EQ(Step(), "create.Update");
}

TEST_F(Processes, APushedProcessIsResumedByPopAndEndedWithTheManager) {
    // Nothing has been pushed yet, so this must do nothing.
    manager().PopProc();
    manager().SwitchProc(ProcessLoginGame, true);
    manager().PushProc(ProcessInGame);
    EXPECT_EQ(Step(), "login.Enter login.Leave game.Enter game.Update");
    manager().PopProc(MakeArgs("back"));
    EXPECT_EQ(Step(), "game.Leave game.Destroy login.Enter:back login.Update");
    manager().PushProc(ProcessInGame);
    Step();
    // The pushed-over login was already left when game came in, so at the end it gets Destroy
    // without a second Leave.
    manager().Destroy();
    EXPECT_EQ(Step(), "game.Leave game.Destroy login.Destroy");
}

TEST_F(Processes, AProcessMaySwitchAtOnceFromItsOwnHooks) {
    manager().SwitchProc(ProcessLoginGame, true);
    // Dropping the native reference and collecting garbage inside the hook proves that the manager
    // itself keeps a process alive while its update runs.
    Lua(R"(
        function ProcessLoginGame.OnUpdate(self)
            manager:SwitchProc(EProcID.ProcessCreateChar, true)
            self.native = nil collectgarbage() collectgarbage()
        end
        function ProcessCreateChar.OnEnter() manager:SwitchProc(EProcID.ProcessInGame, true) return true end
    )");
    EXPECT_EQ(Step(),
              "login.Enter login.Update login.Leave login.Destroy create.Enter create.Leave create.Destroy game.Enter");
}

TEST_F(Processes, AFailingScriptIsReportedOnceAndTheChangeEnds) {
    // The cases build on each other, as each sabotage stays in force until a later one undoes it.
    // Entering may answer true or 1, but 2 counts as failure. A failed entry leaves no current
    // process, whereas a failed leave does not stop the next one from coming in.
    const std::tuple<const char*, const char*, EProcID> cases[] = {
        {"ProcessInGame.Instance = error", "Proc Not registed: ProcessInGame", None},
        {"ProcessInGame.Instance = function() return {} end ProcessInGame.OnEnter = error",
         "Enter Proc error: ProcessInGame", None},
        {"ProcessInGame.OnEnter = function() return 2 end", "Enter Proc error: ProcessInGame", None},
        {"ProcessInGame.OnEnter = nil ProcessLoginGame.OnLeave = error", "Leave Proc error: ProcessLoginGame",
         ProcessInGame},
    };
    for (const auto& [sabotage, message, current] : cases) {
        manager().SwitchProc(ProcessLoginGame, true);
        Lua(sabotage);
        manager().SwitchProc(ProcessInGame, false);
        Step();
        EXPECT_THAT(TakeErrors(), testing::Contains(message));
        Step();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        EXPECT_EQ(manager().eCurProcID(), current);
    }
}

TEST_F(Processes, TheDelayCountsFramesOrSecondsAndPassesOnTheRest) {
    ProcFactory::AutoRegist();
    TakeErrors();
    // Three updates use up both waits, 3 frames or 3 x 0.2 = 0.6 of the 0.5 seconds, and the
    // change shows on the fourth.
    for (const Value& wait : {Value(3), Value(0.5)}) {
        manager().SwitchProc(EProcID::ProcessDelay, MakeArgs(wait, ProcessInGame, "a"), true);
        for (int update = 1; update < 4; ++update) Step(0.2f);
        EXPECT_EQ(Step(0.2f), "game.Enter:a");
    }
    manager().SwitchProc(EProcID::ProcessDelay, MakeArgs("x", ProcessInGame), true);
    ExpectError("Enter Proc error: ProcessDelay");
}

TEST_F(Processes, TheNetworkTypeIsPolledEveryTenSecondsAndReportedOnChange) {
    std::string network = "wifi";
    PerRun<LuaProcessProbes>().GetNetworkType = [&] { return network; };
    Lua("types = '' function ProcessInGame.V_UpdateOrvoNetWorkType(self, type) types = types .. type end");
    manager().SwitchProc(ProcessInGame, true);
    for (int second = 1; second <= 40; ++second) {
        if (second == 25) network = "5g";
        // Four frames of 0.25 make one second; Step passes zero time, so the clock moves here. The
        // switch at 25 shows at 33, and an unchanged network adds nothing in between.
        RunFrames(4, 0.25f);
        Step();
        EXPECT_EQ(Lua("return types").text(), second < 11 ? "" : second < 33 ? "3" : "30") << second;
    }
}

TEST_F(Processes, EndedProcessesAreFreed) {
    manager().SwitchProc(ProcessLoginGame, true);
    const std::weak_ptr<CBaseProc> login = manager().curProc();
    manager().SwitchProc(ProcessInGame, true);
    // Lua frees an object with a finalizer only in the cycle after the one that finalized it,
    // hence two collections.
    Lua("collectgarbage() collectgarbage()");
    EXPECT_TRUE(login.expired());
}

}  // namespace
}  // namespace kavrix::test
