// Switches and constants of the build's configuration.
#pragma once

#include <string_view>

#include "engine/base/per_run.h"

namespace kavrix {

// The static constants are fixed at compile time; the other fields belong to the run and can be
// changed through Instance().
struct AppConfig {
    static constexpr int Use_Hardware_Cursor = 1;
    static constexpr bool EditorBuild_Unity3 = false;

    static AppConfig& Instance() { return PerRun<AppConfig>(); }

    // Constructing gDefines sets this to 1 again, so an earlier change does not outlast it.
    int Use_Unity_Cache = 1;
    bool Debug_TraceProtocol = true;
    bool Debug_ShowJsonBuffer = false;
};

// The folders of bundle builds.
struct AbPathConsts {
    static constexpr std::string_view abPath_Web = "Web";
    static constexpr std::string_view abPath_Android = "Android";
    static constexpr std::string_view abPath_iOS = "iOS";
    static constexpr std::string_view abPath_PC = "PC";
    static constexpr std::string_view abPath_WebGL = "WebGL";
};

enum class MissionFlag { Normal, Hide, Top };

// Prefixes carry their underscore at the end and postfixes at the start, so both join a name
// directly, as in "en_" + name or name + "_en".
struct LanguageConfig {
    static constexpr std::string_view Cht = "zh_";
    static constexpr std::string_view Eng = "en_";
    static constexpr std::string_view Lang_En_Postfix = "_en";
    static constexpr std::string_view Lang_Jp_Postfix = "_jp";
    static constexpr std::string_view CharacterCustomPanel = "Panel_CharCreation_edit";
};

}  // namespace kavrix
