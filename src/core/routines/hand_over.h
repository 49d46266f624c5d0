// How a routine passes more than a Wait to whoever steps it: it leaves a T here just before it suspends.
#pragma once

#include <optional>

#include "engine/base/per_run.h"
#include "engine/scene/routine.h"

namespace kavrix {

template <class T>
class HandOver {
public:
    // For the routine, which must await the result at once.
    [[nodiscard]] static Wait Give(T value) {
        PerRun<HandOver>()._value = std::move(value);
        return NextFrame();
    }

    // For the stepper: runs the routine to its next wait, and answers what it gave on the way there.
    static std::optional<T> Step(Routine& routine) {
        std::optional<T>& value = PerRun<HandOver>()._value;
        value.reset();
        routine.MoveNext();
        return std::exchange(value, std::nullopt);
    }

private:
    std::optional<T> _value;
};

}  // namespace kavrix
