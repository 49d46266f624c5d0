// Handlers by protocol type or key, one for each. A script's handler ends with its Lua machine, and is absent from
// then on.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "core/vq_debug.h"
#include "engine/reflect/value.h"
#include "net/net_agent_exception.h"

namespace kavrix {

inline void WarnOfMissingHandler(std::uint32_t key) {
    VQDebug::LogWarning(NetAgentException(NetAgentExceptionNo::RECVD_FUNC_UNREGISTER, key).Message());
}

template <class Handler>
class HandlerTable {
public:
    // A key that is taken keeps its handler, and an error is logged.
    void Add(std::uint32_t key, Handler handler) {
        if (Find(key)) {
            VQDebug::LogError(NetAgentException(NetAgentExceptionNo::RECVD_FUNC_DUPLICATE, key).Message());
            return;
        }
        auto entry = std::make_shared<Entry>(std::move(handler));
        entry->script = ScriptOf(entry->handler);
        _handlers[key] = std::move(entry);
    }

    // Shared, because a handler may empty the table while it runs.
    std::shared_ptr<const Handler> Find(std::uint32_t key) const {
        const auto found = _handlers.find(key);
        if (found == _handlers.end()) return nullptr;
        const Entry& entry = *found->second;
        const bool callable = entry.script ? static_cast<bool>(*entry.script) : static_cast<bool>(entry.handler);
        return callable ? std::shared_ptr<const Handler>(found->second, &entry.handler) : nullptr;
    }

    // Calls the key's handler as an error boundary, or warns that there is none.
    template <class... Arguments>
    void Call(std::uint32_t key, Arguments&&... arguments) const {
        const auto handler = Find(key);
        if (!handler) return WarnOfMissingHandler(key);
        Guarded("network handler", [&] { (*handler)(arguments...); });
    }

    void Clear() { _handlers.clear(); }

private:
    template <class R, class... P>
    static const ScriptRef* ScriptOf(const std::function<R(P...)>& function) {
        const auto* target = function.template target<detail::ScriptFunction<R, P...>>();
        return target ? &target->script : nullptr;
    }

    struct Entry {
        explicit Entry(Handler handler) : handler(std::move(handler)) {}
        Handler handler;
        // Found once, since finding it compares types by name: a script's handler is absent once its machine closes.
        const ScriptRef* script = nullptr;
    };

    std::unordered_map<std::uint32_t, std::shared_ptr<const Entry>> _handlers;
};

}  // namespace kavrix
