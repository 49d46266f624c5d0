// Room for values whose type is known only by its TypeInfo. For the machinery: the bridge, the loader, the cloner.
#pragma once

#include <cstring>
#include <utility>

#include "engine/reflect/type_info.h"

namespace kavrix {

// Default-constructed values that end with the frame; the usual call fits without an allocation.
class ValueFrame {
public:
    static constexpr size_t kMostValues = 24;

    ValueFrame() {}  // leaves the buffer untouched
    ValueFrame(const ValueFrame&) = delete;
    ~ValueFrame() {
        while (_count > 0) {
            const Entry& entry = _entries[--_count];
            if (entry.type->destroy) entry.type->destroy(entry.value);
        }
    }

    void* Make(const TypeInfo& type) {
        const size_t size = (type.size + sizeof(void*) - 1) / sizeof(void*) * sizeof(void*);
        void* value = _used + size <= sizeof _buffer && _count < kMostValues
                          ? _buffer + std::exchange(_used, _used + size)
                          : Overflow(size);
        if (type.construct) {
            type.construct(value);
        } else {
            std::memset(value, 0, sizeof(void*));
        }
        if (type.destroy) _entries[_count++] = {&type, value};
        return value;
    }

private:
    struct Entry {
        const TypeInfo* type;
        void* value;
    };

    void* Overflow(size_t size);

    size_t _used = 0;
    size_t _count = 0;
    std::vector<std::unique_ptr<std::byte[]>> _overflow;
    Entry _entries[kMostValues];
    alignas(void*) std::byte _buffer[512];
};

// A value on the heap: a copy of `from`, or a default one.
std::shared_ptr<void> MakeSharedValue(const TypeInfo& type, const void* from = nullptr);

// An unsigned 64-bit value is answered by its bits.
std::int64_t ReadInteger(const TypeInfo& type, const void* value);
// False when the number does not fit. A negative 32-bit number fits an unsigned one: that is how bit masks arrive.
bool StoreInteger(const TypeInfo& type, void* value, std::int64_t number);
bool StoreUnsigned(const TypeInfo& type, void* value, std::uint64_t number);
// Into a float, a double or, rounding halves to even, an integer.
bool StoreNumber(const TypeInfo& type, void* value, double number);
// False for null where it is required, and for an object of another class or ownership.
bool StoreObject(const TypeInfo& type, void* reference, Object* object);
// Into text, a view, a list of bytes or a class by name.
bool StoreText(const TypeInfo& type, void* value, std::string_view text);
// Whether a default value of the type is what nil means for it.
bool AcceptsNil(const TypeInfo& type);
// Gives a list `size` elements; false when it is of another, fixed size.
bool ResizeList(const TypeInfo& type, void* list, size_t size);

}  // namespace kavrix
