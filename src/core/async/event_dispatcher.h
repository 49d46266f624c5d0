// Events that are told apart by a number, and the lists of their listeners.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/format.h"

namespace kavrix::Async {

struct EventBase {
    virtual ~EventBase() = default;

    std::string ToString() const { return Format("{0} event({1})", FullName(), EventType); }
    virtual std::string FullName() const { return "Game.Core.Event.EventBase"; }

    int EventType = 0;
};

template <std::derived_from<EventBase> T>
class EventDispatcher {
public:
    // Shared, because a handler is known by its identity.
    using Handler = std::shared_ptr<const std::function<void(T&)>>;
    using Chain = std::vector<Handler>;

    static Handler MakeHandler(std::function<void(T&)> function) {
        return std::make_shared<typename Handler::element_type>(std::move(function));
    }

    Chain& operator[](int type) { return _listeners[type]; }

    // A handler that is added twice is called twice.
    void AddListener(int type, Handler handler) {
        if (handler) _listeners[type].push_back(std::move(handler));
    }

    // Takes back the latest addition of the handler.
    void RemoveListener(int type, const Handler& handler) {
        if (!HasListener(type, handler)) return;
        Chain& chain = _listeners[type];
        chain.erase(std::prev(std::find(chain.rbegin(), chain.rend(), handler).base()));
    }

    bool HasListener(int type, const Handler& handler) const {
        const auto found = _listeners.find(type);
        return found != _listeners.end() && std::ranges::count(found->second, handler) > 0;
    }

    void Dispatch(int type, T* event) const {
        if (!event) return;
        event->EventType = type;
        const auto found = _listeners.find(type);
        if (found == _listeners.end()) return;
        for (const Handler& handler : Chain(found->second)) (*handler)(*event);
    }

    void Dispatch(int type) const {
        T event;
        Dispatch(type, &event);
    }

private:
    std::map<int, Chain> _listeners;
};

}  // namespace kavrix::Async
