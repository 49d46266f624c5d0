// A named value with a text form, listed on the console's page of watched values. It registers itself when made; the
// watcher that made it owns it, and takes it off the list when it goes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/format.h"

namespace kavrix {

class WatchVar {
public:
    explicit WatchVar(std::string name);
    virtual ~WatchVar();
    WatchVar(const WatchVar&) = delete;
    WatchVar& operator=(const WatchVar&) = delete;

    const std::string& Name() const { return _name; }
    virtual std::string GetValue() const = 0;

private:
    std::string _name = "Default WatchVar";
};

template <class T>
class WatchType final : public WatchVar {
public:
    WatchType(std::string name, T value) : WatchVar(std::move(name)), _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }
    std::string GetValue() const override {
        if constexpr (std::is_same_v<T, std::string>) {
            return _value;
        } else {
            return ToText(_value);
        }
    }

private:
    T _value;
};

}  // namespace kavrix
