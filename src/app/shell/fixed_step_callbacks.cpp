/*
 * Keeps named callbacks in a list that is replaced, not edited: Add and Remove copy it, change the
 * copy and hand that to Replace. Run can therefore go on walking the list it started with while a
 * callback changes the current one.
 */
#include "app/shell/fixed_step_callbacks.h"

#include <algorithm>
#include <utility>

#include "core/log.h"
#include "engine/reflect/value.h"

namespace kavrix {

void FixedStepCallbacks::Add(const std::string& name, CB_FixedUpdate callback) {
    if (!callback) throw std::invalid_argument("a fixed-step callback must be a function");
    if (Contains(name)) return NexorUtil::Log::Warn("RegFixedUpdateCb: already has nameID = {0}", name);
    Entries entries = *_entries;
    entries.push_back(std::make_shared<const Entry>(Entry{name, std::move(callback)}));
    Replace(std::move(entries));
}

void FixedStepCallbacks::Remove(const std::string& name) {
    if (!Contains(name)) return NexorUtil::Log::Warn("UnRegFixedUpdateCb: not has nameID = {0}", name);
    Entries entries = *_entries;
    std::erase_if(entries, [&](const auto& entry) { return entry->name == name; });
    Replace(std::move(entries));
}

// The callback of a Lua machine that has been closed leaves its name to the next machine.
bool FixedStepCallbacks::Contains(const std::string& name) const {
    return std::ranges::any_of(*_entries,
                               [&](const auto& entry) { return entry->name == name && IsCallable(entry->callback); });
}

void FixedStepCallbacks::Replace(Entries entries) {
    // Drops what a closed Lua machine left behind, so a name that Contains reported as free is not
    // listed twice.
    std::erase_if(entries, [](const auto& entry) { return !IsCallable(entry->callback); });
    _entries = std::make_shared<const Entries>(std::move(entries));
    // The old index means nothing in the new list.
    _next = 0;
}

void FixedStepCallbacks::Run() {
    const std::shared_ptr<const Entries> walked = _entries;
    // If the second of three callbacks throws, _next becomes 2: the next run calls only the third,
    // and the one after starts at 0.
    for (std::size_t i = std::exchange(_next, 0); i < walked->size(); ++i) {
        const auto& entry = (*walked)[i];
        // Entries are compared by pointer, so one removed during the walk is skipped even if its
        // name was added again.
        if (walked != _entries && std::ranges::find(*_entries, entry) == _entries->end()) continue;
        try {
            entry->callback();
        } catch (const std::exception& error) {
            if (walked == _entries) _next = i + 1;
            return NexorUtil::Log::Warn("exception, e={0}", error.what());
        }
    }
}

}  // namespace kavrix
