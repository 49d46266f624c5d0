/*
 * Filters log entries by one shared level before they reach the engine's log, and captures native
 * call stacks. Each writing function asks Writes first, so a dropped message is not turned into
 * text. The level is an atomic for the whole process, which SetLogLevel changes and LevelReset
 * restores.
 */
#include "core/vq_debug.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>

#include "engine/base/per_run.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

// Other threads read the level, so it cannot live in the run's state; that only puts it back.
constinit std::atomic<int> s_min_log_Level = VQDebug::Level_Info;

struct LevelReset {
    ~LevelReset() { s_min_log_Level = VQDebug::Level_Info; }
};

}  // namespace

void VQDebug::SetLogLevel(int nLevel) {
    // Puts a LevelReset into the run's state; its destructor restores the default level when that
    // state goes.
    PerRun<LevelReset>();
    s_min_log_Level = nLevel;
}

// Lower numbers pass more easily: at Level_Warning, 2, errors (0) and warnings (2) are written,
// but exceptions (4) and infos (5) are dropped. Level_Off, -1, stops them all. Relaxed order is
// enough because no other data depends on the level.
bool VQDebug::Writes(int level) { return s_min_log_Level.load(std::memory_order_relaxed) >= level; }

void VQDebug::Log(const FormatArg& message, bool) {
    if (Writes(Level_Info)) EngineLog::Info(message.Text());
}

void VQDebug::LogWarning(const FormatArg& message, bool) {
    if (Writes(Level_Warning)) EngineLog::Warning(message.Text());
}

void VQDebug::LogError(const FormatArg& message, bool) {
    if (Writes(Level_Error)) EngineLog::Error(message.Text());
}

void VQDebug::LogException(const std::exception& error, bool) {
    if (Writes(Level_Exception)) EngineLog::Exception(error);
}

std::string VQDebug::GetStackTrace(int nIgnoreStack) {
    std::array<void*, 128> frames;
    const int count = backtrace(frames.data(), frames.size());
    // backtrace_symbols allocates the pointers and their texts as one block, so a single free
    // releases both.
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    if (!names || count == 0) return {};
    // The outermost frame always stays.
    const int first = std::clamp(nIgnoreStack, 0, count - 1);
    // The names are copied into strings before the block is freed. With 2 frames and 3 to ignore,
    // `first` is 1 and one line remains.
    return Join(std::vector<std::string>(names.get() + first, names.get() + count), "\n");
}

}  // namespace kavrix
