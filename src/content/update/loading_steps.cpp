/*
 * Moves through the loading steps in the order in which LoadingStep declares them, at most one
 * step a call. The scripts start first and must all be required before the design tables are read;
 * after those the performance bundle that StartupBundles left in ResMgr is handed over. Steps
 * without a wait of their own close the timing of one part and label the next. A script step that
 * cannot succeed throws, which leaves the step where it was.
 */
#include "content/update/loading_steps.h"

#include "content/resources/res_mgr.h"
#include "content/update/update_hooks.h"
#include "engine/base/frame_time.h"
#include "presentation/skills/performance_manager.h"

namespace kavrix {
namespace {

constexpr int kScriptsText = 12;
constexpr int kDesignLabel = 13;
constexpr int kPerformanceLabel = 17;
constexpr int kCareerLabel = 18;

}  // namespace

bool LoadingSteps::Update() {
    if (_stepLoading != LoadingStep::Completed) {
        // The next step is the present value plus one, so the enumerators' order is the running
        // order and a new one belongs between its neighbours.
        if (TakeStep()) _stepLoading = static_cast<LoadingStep>(static_cast<int>(_stepLoading) + 1);
        return false;
    }
    // The work is over here, but the phase lasts until the bar that LoadingCareerWaiting told to
    // fill has got there. That wait is counted under "Career".
    if (!UpdateScreen::IsFull()) return false;
    _timer.TakeCostTime("Career");
    _timer.LogAll();
    return true;
}

bool LoadingSteps::TakeStep() {
    using enum LoadingStep;
    switch (_stepLoading) {
        case LoadingLua: return StartScripts();
        case LoadingLuaWaiting: return AwaitScripts();
        case LoadingDesign: return Label("Lua Script", kDesignLabel);
        case LoadingDesignWaiting: return LoadNextTable();
        case LoadingPerformance: return Label("Design", kPerformanceLabel);
        case LoadingPerformanceWaiting:
            PerformanceManager::Instance().LoadAssetBundle(ResMgr::Instance().PerformanceOP.get());
            UpdateScreen::SetBar(1);
            return true;
        case LoadingCareer: return Label("Performance", kCareerLabel);
        case LoadingCareerWaiting: UpdateScreen::Fill(); return true;
        case Completed: break;
    }
    return false;
}

// Two different parts are named: endedStep is the one whose time is taken, textID the one about to
// begin. LoadingDesign therefore passes "Lua Script" together with the design label.
bool LoadingSteps::Label(const char* endedStep, int textID) {
    _timer.TakeCostTime(endedStep);
    UpdateScreen::Label(textID);
    return true;
}

bool LoadingSteps::StartScripts() {
    _timer.Start();
    UpdateScreen::SetBar(0);
    ResMgr& resources = ResMgr::Instance();
    if (!resources.LoadLuaScript()) throw std::runtime_error("the script bundle has no file list");
    // The file list comes out of the script bundle, so it is processed after the load, and both
    // must succeed before the hook starts the script manager.
    if (!resources.ProcessFileList()) throw std::runtime_error("the script bundle's file list is damaged");
    resources.bFileListReady = true;
    UpdateHooks::Instance().startLuaScriptMgr();
    return true;
}

bool LoadingSteps::AwaitScripts() {
    int loaded = 0, all = 0;
    if (ResMgr::Instance().IsLoadLuaFinish(loaded, all)) return UpdateScreen::SetBar(1), true;
    UpdateScreen::SetTexts(UpdateScreen::Text(kScriptsText, loaded, all));
    UpdateScreen::SetBar(static_cast<float>(loaded) / all);

    // Any change of the count resets the wait, so the limit applies to a standstill and not to the
    // whole load. With 40 of 100 scripts loaded and no 41st for 30 seconds, the list is logged and
    // the error names 60.
    const bool moved = std::exchange(_scriptsLoaded, loaded) != loaded;
    _secondsWithoutScript = moved ? 0 : _secondsWithoutScript + Time::deltaTime();
    if (_secondsWithoutScript < kScriptPatience) return false;
    ResMgr::Instance().ShowLuaFileList();
    throw std::runtime_error(Format("{0} of the listed scripts are never required", all - loaded));
}

// One table a frame keeps the screen moving.
bool LoadingSteps::LoadNextTable() {
    // The call takes the index of the table to load and answers the next one; a negative answer
    // means that none is left. Only then may the design bundle be released, since each table is
    // read from it.
    iDesignIndex = GameData::Instance().LoadDesignDataFromBundleIndex(iDesignIndex);
    if (iDesignIndex >= 0) return false;
    UpdateScreen::SetBar(1);
    GameData::Instance().ReleaseDesignBundle();
    return true;
}

}  // namespace kavrix
