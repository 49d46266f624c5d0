// Injection of devices and far sides: the host or a test provides an implementation of an interface for the run, and
// the code that needs it asks by that interface.
#pragma once

#include <memory>

#include "engine/base/per_run.h"

namespace kavrix {

namespace detail {
template <class Interface>
struct ServiceSlot {
    std::shared_ptr<Interface> service;
};
}  // namespace detail

template <class Interface>
void Provide(std::type_identity_t<std::shared_ptr<Interface>> service) {
    PerRun<detail::ServiceSlot<Interface>>().service = std::move(service);
}

// What was provided, or null.
template <class Interface>
Interface* FindService() {
    auto* slot = FindPerRun<detail::ServiceSlot<Interface>>();
    return slot ? slot->service.get() : nullptr;
}

// What was provided; when nothing was, a `Fallback` is made and serves from then on.
template <class Interface, class Fallback>
const std::shared_ptr<Interface>& ServiceOr() {
    auto& service = PerRun<detail::ServiceSlot<Interface>>().service;
    if (!service) service = std::make_shared<Fallback>();
    return service;
}

}  // namespace kavrix
