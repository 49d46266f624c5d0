// Runs a step when the scope ends, however it ends.
#pragma once

#include <utility>

namespace kavrix {

template <class Step>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Step step) : _step(std::move(step)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _step(); }

private:
    Step _step;
};

}  // namespace kavrix
