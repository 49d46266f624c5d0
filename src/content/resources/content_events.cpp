/*
 * Keeps one Event for each ContentEvent, made when first asked for; a subscription remembers the
 * id under which its listener was added, to remove it on destruction.
 */
#include "content/resources/content_events.h"

#include <map>

#include "engine/base/per_run.h"
#include "engine/reflect/event.h"

namespace kavrix {
namespace {

struct Listeners {
    Event<>& Of(ContentEvent event) { return byEvent[event]; }

    std::map<ContentEvent, Event<>> byEvent;
};

}  // namespace

ContentSubscription::ContentSubscription(ContentEvent event, std::function<void()> listener)
    : _event(event), _id(PerRun<Listeners>().Of(event).AddListener(std::move(listener))) {}

ContentSubscription::~ContentSubscription() {
    // Looks the table up without creating it: when it is gone, there is nothing to remove.
    if (auto* listeners = FindPerRun<Listeners>()) listeners->Of(_event).RemoveListener(_id);
}

void ContentSubscription::Raise(ContentEvent event) { PerRun<Listeners>().Of(event).Invoke(); }

}  // namespace kavrix
