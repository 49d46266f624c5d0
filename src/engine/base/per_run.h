// The home of everything that would otherwise be a static: state that is made on first use and ends with the engine,
// so that the next engine of the process (a restart, the next test) starts clean. Main thread only.
#pragma once

#include <memory>
#include <utility>

namespace kavrix {

namespace detail {

template <class T>
constinit inline T* runInstance = nullptr;

void AtEndOfRun(void (*end)());

template <class T>
T& MakeRunInstance() {
    runInstance<T> = std::make_unique<T>().release();
    AtEndOfRun([] { std::unique_ptr<T>(std::exchange(runInstance<T>, nullptr)).reset(); });
    return *runInstance<T>;
}

}  // namespace detail

// The run's one T. Instances end in the reverse order of their making, so whatever T's constructor asks for outlives
// it. The constructor must not ask for T itself.
template <class T>
T& PerRun() {
    return detail::runInstance<T> ? *detail::runInstance<T> : detail::MakeRunInstance<T>();
}

// The run's T if it has been made and has not begun to end: the form for destructors.
template <class T>
T* FindPerRun() {
    return detail::runInstance<T>;
}

// Ends every per-run instance. The engine calls it when it ends.
void ResetRunState();

}  // namespace kavrix
