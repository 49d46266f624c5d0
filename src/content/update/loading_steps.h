// The update's second phase: it starts the scripts and loads the design tables and the skill presentations from the
// bundles that have arrived. A part of ProcessUpdate.
#pragma once

#include "content/update/phase_timer.h"
#include "content/update/update_screen.h"

namespace kavrix {

class LoadingSteps {
public:
    // How long the scripts may take between one required file and the next.
    static constexpr float kScriptPatience = 30;

    // One step. True when the game can begin. Throws when it cannot.
    bool Update();

private:
    enum class LoadingStep {
        LoadingLua,
        LoadingLuaWaiting,
        LoadingDesign,
        LoadingDesignWaiting,
        LoadingPerformance,
        LoadingPerformanceWaiting,
        LoadingCareer,
        LoadingCareerWaiting,
        Completed,
    };

    // Each of these answers whether its step is over.
    bool TakeStep();
    bool Label(const char* endedStep, int textID);
    bool StartScripts();
    bool AwaitScripts();
    bool LoadNextTable();

    LoadingStep _stepLoading = LoadingStep::LoadingLua;
    int _scriptsLoaded = 0;
    float _secondsWithoutScript = 0;
    int iDesignIndex = 0;
    PhaseTimer _timer{"ProcessLoading"};
};

}  // namespace kavrix
