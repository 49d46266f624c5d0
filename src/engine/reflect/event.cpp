/*
 * Keeps listeners in the order they were added and drops them through RemoveIf, which flags a
 * record as removed so that an Invoke still walking its snapshot skips it.
 */
#include "engine/reflect/event.h"

#include "engine/reflect/type.h"

namespace kavrix {

EventBase::ListenerId EventBase::Add(ScriptRef script, std::shared_ptr<const void> native) {
    _listeners.push_back(std::make_shared<Listener>(Listener{++_lastId, std::move(script), std::move(native)}));
    return _lastId;
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& unwanted) {
    // The copy shares ownership of the records, so a dropped listener is destroyed only after
    // erase_if has finished with the vector.
    const auto keptUntilTheListIsSound = Snapshot();
    // The single = is meant: it sets the flag and returns it as the verdict.
    std::erase_if(_listeners, [&](const auto& listener) { return listener->removed = unwanted(*listener); });
}

void EventBase::RemoveListener(ListenerId id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveAllListeners() {
    RemoveIf([](const Listener&) { return true; });
}

void EventBase::Describe(Type<EventBase>& type) {
    type.Method("AddListener",
                [](EventBase& event, const ScriptRef& function) {
                    if (!function) throw std::invalid_argument("a listener must be a function");
                    event.Add(function, nullptr);
                })
        .Method("RemoveListener",
                [](EventBase& event, const ScriptRef& function) {
                    // Native listeners are passed over, because their script reference is empty.
                    event.RemoveIf([&](const Listener& each) { return !each.native && each.script == function; });
                })
        .Method("RemoveAllListeners", &EventBase::RemoveAllListeners);
}

}  // namespace kavrix
