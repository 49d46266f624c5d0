// Scripts see one ResMgr, but its duties belong to its bases and to per-run objects of higher floors.
// `To<&Owner::Method>` is a method of any of those in the shape of a method of ResMgr, for its description.
#pragma once

#include <functional>

#include "content/resources/res_mgr.h"
#include "engine/base/per_run.h"

namespace kavrix {

template <auto kMethod, class Method = decltype(kMethod)>
struct ResMgrForwarder;

template <auto kMethod, class R, class Owner, class... P>
struct ResMgrForwarder<kMethod, R (Owner::*)(P...)> {
    static R Call([[maybe_unused]] ResMgr& self, P... arguments) {
        if constexpr (std::derived_from<ResMgr, Owner>) {
            return std::invoke(kMethod, self, arguments...);
        } else {
            return std::invoke(kMethod, PerRun<Owner>(), arguments...);
        }
    }
};

template <auto kMethod, class R, class Owner, class... P>
struct ResMgrForwarder<kMethod, R (Owner::*)(P...) const> : ResMgrForwarder<kMethod, R (Owner::*)(P...)> {};

template <auto kMethod>
constexpr auto To = &ResMgrForwarder<kMethod>::Call;

}  // namespace kavrix
