// A named place for the game's reaction to one kind of answer from the account SDK. Slots are public members of their
// module; whoever assigns last wins.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrix {

void WarnOfEmptySlot(std::string_view module, std::string_view slot);

template <class... Args>
class Slot {
public:
    using Handler = std::function<void(Args...)>;

    // Enters itself into `module`'s list, so that the slots of a module can be walked and found by name.
    template <class Module>
    Slot(Module* module, const char* name) : _moduleName(module->moduleName()), _name(name) {
        module->Enlist(*this);
    }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    const char* name() const { return _name; }
    const Handler& handler() const { return _handler; }
    explicit operator bool() const { return static_cast<bool>(_handler); }
    // How often the slot has been assigned, so that whoever lent it out can tell whether somebody took it meanwhile.
    std::uint64_t assignments() const { return _assignments; }

    Slot& operator=(Handler handler) {
        _handler = std::move(handler);
        ++_assignments;
        return *this;
    }

    // Puts back what the slot held when it had been assigned `assignments` times, as if nobody had assigned it since,
    // so that a slot lent twice over is given back in turn to what it held before each loan.
    void Restore(Handler held, std::uint64_t assignments) {
        _handler = std::move(held);
        _assignments = assignments;
    }

    // Runs `next` after what the slot holds already.
    Slot& operator+=(Handler next) {
        if (!next) return *this;
        if (!_handler) return *this = std::move(next);
        return *this = [first = _handler, next = std::move(next)](Args... args) {
            first(args...);
            next(args...);
        };
    }

    // An empty slot loses the answer, with a warning.
    void Fire(Args... args) const {
        if (!_handler) return WarnOfEmptySlot(_moduleName, _name);
        FireIfSet(args...);
    }

    void FireIfSet(Args... args) const {
        // A copy runs, since a handler may assign its own slot.
        if (const Handler handler = _handler) handler(args...);
    }

private:
    const char* _moduleName;
    const char* _name;
    Handler _handler;
    std::uint64_t _assignments = 0;
};

}  // namespace kavrix
