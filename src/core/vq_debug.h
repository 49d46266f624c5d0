// The game's level-filtered way into the engine's log. Any thread may write. The `toServer` flags have no effect.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/engine_log.h"
#include "engine/base/format.h"

namespace kavrix {

class VQDebug {
public:
    static constexpr int Level_Off = -1;
    static constexpr int Level_Error = 0;
    static constexpr int Level_Assert = 1;
    static constexpr int Level_Warning = 2;
    static constexpr int Level_Log = 3;
    static constexpr int Level_Exception = 4;
    static constexpr int Level_Info = 5;

    // Entries above this level are dropped. Each run starts at `Level_Info`. Main thread only.
    static void SetLogLevel(int nLevel);

    static void Log(const FormatArg& message, bool toServer = false);
    static void LogWarning(const FormatArg& message, bool toServer = false);
    static void LogError(const FormatArg& message, bool toServer = false);
    static void LogException(const std::exception& error, bool toServer = false);

    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if (Writes(Level_Info)) EngineLog::Info(Format(format, args...));
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        if (Writes(Level_Warning)) EngineLog::Warning(Format(format, args...));
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        if (Writes(Level_Error)) EngineLog::Error(Format(format, args...));
    }

    // The native call stack, one frame to a line, without its first `nIgnoreStack` lines.
    static std::string GetStackTrace(int nIgnoreStack = 3);

private:
    static bool Writes(int level);
};

}  // namespace kavrix
