// A list of listeners, native or script, that is a field of its owner. Bound with `Field(..., Script)`, it offers
// scripts AddListener, RemoveListener and RemoveAllListeners.
#pragma once

#include "engine/base/engine_log.h"
#include "engine/reflect/value.h"

namespace kavrix {

class EventBase : public Object {
public:
    using ListenerId = int;

    void RemoveListener(ListenerId id);
    void RemoveAllListeners();
    bool empty() const { return _listeners.empty(); }

    static void Describe(Type<EventBase>& type);

protected:
    struct Listener {
        ListenerId id;
        ScriptRef script;
        std::shared_ptr<const void> native;
        bool removed = false;
    };

    ListenerId Add(ScriptRef script, std::shared_ptr<const void> native);
    std::vector<std::shared_ptr<Listener>> Snapshot() const { return _listeners; }

private:
    void RemoveIf(const std::function<bool(const Listener&)>& unwanted);

    std::vector<std::shared_ptr<Listener>> _listeners;
    ListenerId _lastId = 0;
};

template <class... Arguments>
class Event : public EventBase {
public:
    using Function = std::function<void(Arguments...)>;

    ListenerId AddListener(Function listener) { return Add({}, std::make_shared<const Function>(std::move(listener))); }

    // Each listener is an error boundary, and may change the list or destroy the owner.
    void Invoke(Arguments... arguments) const {
        for (const auto& listener : Snapshot()) {
            if (listener->removed) continue;
            Guarded("event listener", [&] {
                if (listener->native) return (*static_cast<const Function*>(listener->native.get()))(arguments...);
                listener->script.Call(arguments...);
            });
        }
    }
};

}  // namespace kavrix
