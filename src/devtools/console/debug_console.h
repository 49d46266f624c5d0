// The game's developer console. A typed line goes to the console's commands, then to the scripts' debug commands, then,
// as a GM command, to the current Lua process. In the Develop mode the back-quote key opens and closes it.
#pragma once

#include "devtools/console/debug_console_base_behaviour.h"

namespace kavrix {

class DebugConsole final : public DebugConsoleBaseBehaviour {
public:
    // The console of the run, found among the scene's objects when none has been recorded.
    static Handle<DebugConsole> Instance();
    // The recorded console only, with no search: the form for destructors.
    static Handle<DebugConsole> Recorded();
    // Mirrors the engine's log into the console's queues for the rest of the run.
    static void HookEngineLog();
    // Whether this run may use the console at all.
    static bool Allowed();

    // The completion step: collects the GM and console commands that match the first word typed.
    void EvalInputStr(const std::string& input);
    // Forwards a GM command line, but only one whose first word completion has listed.
    void CMDGMCmd(const std::string& inputstring);

    void CMDTryLogin(const std::vector<std::string>& args);
    void CMDPerformanceEdit(const std::vector<std::string>& args);
    void CMDShowFriend(const std::vector<std::string>& args);
    void CMDShowQuest(const std::vector<std::string>& args);
    void CMDTestLua(const std::vector<std::string>& args);
    void CMDEnableDrawCallCount(const std::vector<std::string>& args);
    void CMDShowRealFps(const std::vector<std::string>& args);
    void CMDShowBundles(const std::vector<std::string>& args);
    void CMDBundleRef(const std::vector<std::string>& args);
    void CMDMemSize(const std::vector<std::string>& args);
    void CMDMemTest(const std::vector<std::string>& args);
    void CMDShowScreenSize(const std::vector<std::string>& args);
    void CMDClearBundleHash(const std::vector<std::string>& args);
    void CMDShowLuaBundleData(const std::vector<std::string>& args);
    void CMDShowRootGameObjects(const std::vector<std::string>& args);

    static void Describe(Type<DebugConsole>& type);

private:
    void on_Awake() override;
    void Update() override;
    void OnGUI() override;
    void V_OnGUI() override;
    bool DrawFpsButton() override;
    void DrawMatchButtons();
    void Complete(const std::string& command);

    Routine ShowBundles();

    std::string _lastEvalStr;
};

}  // namespace kavrix
