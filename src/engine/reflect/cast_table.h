// What dynamic_cast answers for the objects of one most-derived class, remembered. A search of a scene for a kind of
// component asks the same few questions of the same few classes thousands of times, and dynamic_cast answers each by
// walking the class hierarchy and comparing the names of its types; the table answers from a short list of pointers.
// One table lives for each class of object that has been asked about, as long as the process; used on the main thread.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/reflect/object.h"

namespace kavrix {

class CastTable {
public:
    // The table of the object's most-derived class: the object must be fully constructed, and not yet being destroyed.
    static const CastTable& Of(const Object& object);

    // dynamic_cast<T*>(&object), for an object of this table's class.
    template <class T>
    T* Cast(const Object& object) const {
        auto* self = const_cast<Object*>(&object);
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Object>) {
            return self;
        } else {
            const std::ptrdiff_t offset = OffsetOf(typeid(T), object, &Learn<T>);
            if (offset == kNot) return nullptr;
            if constexpr (std::derived_from<T, Object>) {
                return static_cast<T*>(self);
            } else {
                return reinterpret_cast<T*>(reinterpret_cast<char*>(self) + offset);
            }
        }
    }

    // What one object of the class has found out for all of them, as bits that the class's own code gives meaning to.
    // Only the main thread learns and asks.
    std::uint32_t learned() const { return _learned; }
    void Learn(std::uint32_t facts) const { _learned |= facts; }

private:
    static constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;

    struct Entry {
        const std::type_info* target;
        std::ptrdiff_t offset;  // from the Object to the T, or kNot
    };

    template <class T>
    static std::ptrdiff_t Learn(const Object& object) {
        const auto* found = dynamic_cast<const T*>(&object);
        if (!found) return kNot;
        return reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(&object);
    }

    std::ptrdiff_t OffsetOf(const std::type_info& target, const Object& object,
                            std::ptrdiff_t (*learn)(const Object&)) const {
        for (const Entry& entry : _entries) {
            if (entry.target == &target) return entry.offset;
        }
        return Remember(target, learn(object));
    }
    std::ptrdiff_t Remember(const std::type_info& target, std::ptrdiff_t offset) const;

    mutable std::vector<Entry> _entries;
    mutable std::uint32_t _learned = 0;
};

}  // namespace kavrix
