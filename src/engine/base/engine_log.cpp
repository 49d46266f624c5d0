/*
 * Prints entries and hands them to the listeners, whose hooks are held weakly, so dropping a hook
 * ends its listening. Write delivers at once on the hook thread, which is that of the latest
 * AddHook; entries from other threads wait in `pending` until DeliverPending.
 */
#include "engine/base/engine_log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/scope_exit.h"

namespace kavrix {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::weak_ptr<const EngineLog::Listener>> hooks;
    std::vector<LogEntry> pending;
    std::thread::id hookThread;
    // Lets DeliverPending return without taking the mutex when nothing waits.
    std::atomic<bool> hasPending = false;
    std::atomic<bool> printing = true;
    // Used without the mutex, so Deliver must run only on the hook thread, and DeliverPending must
    // be called there.
    bool delivering = false;
};

LogState& State() {
    static LogState state;
    return state;
}

void Print(const LogEntry& entry) {
    // Indexed by LogType, so the order must match the enum.
    static constexpr const char* kLabels[] = {"error", "assert", "warning", "info", "exception"};
    std::string line = std::string("[") + kLabels[static_cast<int>(entry.type)] + "] " + entry.message;
    if (!entry.place.empty()) line += "\n    in " + entry.place;
    line += '\n';
    // One call for the whole entry, so that lines from several threads don't mix.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Deliver(const LogEntry& entry) {
    LogState& state = State();
    if (std::exchange(state.delivering, true)) return;
    const ScopeExit done([&] { state.delivering = false; });
    // Walks a copy, because a listener may call AddHook, which changes the vector.
    for (const auto& hook : std::vector(state.hooks)) {
        if (const auto listener = hook.lock()) Guarded("log hook", [&] { (*listener)(entry); });
    }
}

}  // namespace

void EngineLog::Exception(const std::exception& error, std::string_view place) {
    Write({LogType::Exception, error.what(), std::string(place)});
}

void EngineLog::Write(LogEntry entry) {
    LogState& state = State();
    if (state.printing) Print(entry);
    {
        const std::lock_guard lock(state.mutex);
        if (state.hooks.empty()) return;
        if (std::this_thread::get_id() != state.hookThread) {
            state.pending.push_back(std::move(entry));
            state.hasPending = true;
            return;
        }
    }
    // Outside the lock, since a listener that logs comes back to Write and takes the mutex again.
    Deliver(entry);
}

EngineLog::Hook EngineLog::AddHook(Listener listener) {
    LogState& state = State();
    auto hook = std::make_shared<const Listener>(std::move(listener));
    const std::lock_guard lock(state.mutex);
    std::erase_if(state.hooks, [](const auto& known) { return known.expired(); });
    // With no listener left, what still waits was meant for earlier ones.
    if (state.hooks.empty()) state.pending.clear();
    state.hooks.push_back(hook);
    state.hookThread = std::this_thread::get_id();
    return hook;
}

void EngineLog::DeliverPending() {
    LogState& state = State();
    // Cleared before the swap: an entry that arrives in between sets it again, which costs an
    // empty round but loses nothing.
    if (!state.hasPending.exchange(false)) return;
    std::vector<LogEntry> entries;
    {
        const std::lock_guard lock(state.mutex);
        entries.swap(state.pending);
    }
    for (const LogEntry& entry : entries) Deliver(entry);
}

void EngineLog::SetPrinting(bool printing) { State().printing = printing; }

}  // namespace kavrix
