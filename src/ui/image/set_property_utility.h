// Setters for widgets that rebuild only on a real change: each stores the value and answers whether it was new.
#pragma once

#include "engine/canvas/ui_behaviour.h"

namespace kavrix {

class SetPropertyUtility {
public:
    template <class Reference>
    static bool SetClass(Reference& currentValue, const std::type_identity_t<Reference>& newValue) {
        return Change(currentValue, newValue);
    }

    // NaN counts as equal to NaN.
    template <class T>
    static bool SetStruct(T& currentValue, const std::type_identity_t<T>& newValue) {
        const bool bothNaN = currentValue != currentValue && newValue != newValue;
        return !bothNaN && Change(currentValue, newValue);
    }
};

}  // namespace kavrix
