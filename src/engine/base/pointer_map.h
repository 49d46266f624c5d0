// A map keyed by addresses, in one array: a lookup reads one or two neighbouring slots instead of following a chain of
// nodes. It grows fourfold, so that filling it with a large tree's parts moves each entry about a third of a time
// rather than once, through tables too large for the cache. Entries are only added; the map is never walked.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace kavrix {

template <class Key, class Value>
requires std::is_pointer_v<Key>
class PointerMap {
public:
    // Null when the key was never added.
    Value* Find(Key key) {
        if (_slots.empty()) return nullptr;
        for (size_t i = Home(key);; i = (i + 1) & _mask) {
            Slot& slot = _slots[i];
            if (slot.key == key) return &slot.value;
            if (!slot.key) return nullptr;
        }
    }
    const Value* Find(Key key) const { return const_cast<PointerMap&>(*this).Find(key); }

    // The value of the key, added as Value() when it is new.
    Value& operator[](Key key) {
        if (Value* found = Find(key)) return *found;
        if ((_count + 1) * 4 > _slots.size() * 3) Grow(_slots.empty() ? 16 : _slots.size() * 4);
        ++_count;
        return Place(key, Value());
    }

    void Clear() {
        _slots.assign(_slots.size(), Slot());
        _count = 0;
    }
    size_t size() const { return _count; }

private:
    struct Slot {
        Key key = nullptr;
        Value value{};
    };

    // Fibonacci hashing spreads addresses that differ only in their low bits.
    size_t Home(Key key) const {
        return static_cast<size_t>((reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> _shift);
    }
    Value& Place(Key key, Value value) {
        size_t i = Home(key);
        while (_slots[i].key) i = (i + 1) & _mask;
        _slots[i] = {key, std::move(value)};
        return _slots[i].value;
    }
    void Grow(size_t slots) {
        std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(slots));
        _mask = slots - 1;
        _shift = 64 - std::countr_zero(slots);
        for (Slot& slot : old) {
            if (slot.key) Place(slot.key, std::move(slot.value));
        }
    }

    std::vector<Slot> _slots;
    size_t _count = 0;
    size_t _mask = 0;
    int _shift = 64;
};

}  // namespace kavrix
