// The engine's log, and the error boundary that reports to it. Any thread may write; hooks run on the thread that
// added them, and entries from other threads reach them at the start of the next frame.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kavrix {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogType type;
    std::string message;
    std::string place;  // where an exception was caught; empty for other entries
};

class EngineLog {
public:
    using Listener = std::function<void(const LogEntry&)>;
    // A listener hears entries for as long as its hook is kept.
    using Hook = std::shared_ptr<const Listener>;

    static void Info(std::string_view message) { Write({LogType::Log, std::string(message)}); }
    static void Warning(std::string_view message) { Write({LogType::Warning, std::string(message)}); }
    static void Error(std::string_view message) { Write({LogType::Error, std::string(message)}); }
    static void Exception(const std::exception& error, std::string_view place = {});
    static void Write(LogEntry entry);

    // What a listener logs itself is printed but not handed to the listeners again.
    [[nodiscard]] static Hook AddHook(Listener listener);
    static void DeliverPending();

    // Whether entries are printed to the standard error stream; they are unless this says otherwise.
    static void SetPrinting(bool printing);
};

// Runs `work` as an error boundary: an exception ends it, is logged with `place`, and the caller goes on.
// Answers whether the work completed.
template <class Work>
bool Guarded(std::string_view place, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        EngineLog::Exception(error, place);
        return false;
    }
}

}  // namespace kavrix
