/*
 * Converts integers, doubles, text and object references to and from memory known only by its
 * TypeInfo, and makes room for such values. The Store functions answer false when a value does not
 * suit the type. A double headed for an integer narrows in steps: it is rounded to 64 bits, then
 * tested against the real width. The caller must pass constructed memory that matches `type`,
 * since nothing here can check it.
 */
#include "engine/reflect/storage.h"

#include <cmath>

#include "engine/reflect/class_info.h"

namespace kavrix {

using detail::Cast;

// Only values with a destructor take up entries, so the limit counts those alone. Each block is
// its own allocation, so values keep their address while `_overflow` grows.
void* ValueFrame::Overflow(size_t size) {
    if (_count == kMostValues) throw std::length_error("too many values in one call");
    return _overflow.emplace_back(std::make_unique<std::byte[]>(size)).get();
}

std::shared_ptr<void> MakeSharedValue(const TypeInfo& type, const void* from) {
    auto memory = std::make_unique<std::byte[]>(type.size);
    if (type.construct) type.construct(memory.get());
    // The deleter keeps a reference to `type`, so the TypeInfo must outlive the value. `owned`
    // frees the bytes after the destructor has run.
    const std::shared_ptr<void> value(memory.release(), [&type](std::byte* bytes) {
        const std::unique_ptr<std::byte[]> owned(bytes);
        if (type.destroy) type.destroy(bytes);
    });
    if (from) type.assign(value.get(), from);
    return value;
}

std::int64_t ReadInteger(const TypeInfo& type, const void* value) {
    const auto read = [&]<class Signed>(Signed number) -> std::int64_t {
        std::memcpy(&number, value, sizeof number);
        // Going through the unsigned type of the same width prevents sign extension: a byte 0xFF
        // gives 255 when unsigned and -1 when signed.
        return type.isSigned ? number : static_cast<std::int64_t>(static_cast<std::make_unsigned_t<Signed>>(number));
    };
    switch (type.size) {
        case 1: return read(std::int8_t());
        case 2: return read(std::int16_t());
        case 4: return read(std::int32_t());
        default: return read(std::int64_t());
    }
}

bool StoreInteger(const TypeInfo& type, void* value, std::int64_t number) {
    const auto store = [&]<class Signed>(Signed narrow) {
        const bool fitsSigned = narrow == number;
        const bool fitsUnsigned = std::in_range<std::make_unsigned_t<Signed>>(number);
        // For a uint8, 200 passes and is stored as the bits of -56, while 300 and -1 are refused.
        // For a uint32, -1 passes as 0xFFFFFFFF.
        if (!(type.isSigned ? fitsSigned : fitsUnsigned || (sizeof narrow == 4 && fitsSigned))) return false;
        std::memcpy(value, &narrow, sizeof narrow);
        return true;
    };
    switch (type.size) {
        case 1: return store(static_cast<std::int8_t>(number));
        case 2: return store(static_cast<std::int16_t>(number));
        case 4: return store(static_cast<std::int32_t>(number));
        default: return store(number);
    }
}

bool StoreUnsigned(const TypeInfo& type, void* value, std::uint64_t number) {
    if (std::in_range<std::int64_t>(number)) return StoreInteger(type, value, static_cast<std::int64_t>(number));
    if (type.isSigned || type.size != sizeof number) return false;
    std::memcpy(value, &number, sizeof number);
    return true;
}

bool StoreNumber(const TypeInfo& type, void* value, double number) {
    if (type.kind == Kind::Float) return Cast<float>(value) = static_cast<float>(number), true;
    if (type.kind == Kind::Double) return Cast<double>(value) = number, true;
    // The negated range test also refuses NaN, which fails both comparisons.
    if (type.kind != Kind::Integer || !(number >= -0x1p63 && number < 0x1p64)) return false;
    if (number >= 0x1p63) return StoreUnsigned(type, value, static_cast<std::uint64_t>(number));
    const auto whole = static_cast<std::int64_t>(number);
    const bool exact = static_cast<double>(whole) == number;
    // In the default rounding mode 2.5 is stored as 2 and 3.5 as 4. The width is tested after
    // rounding, so 255.5 becomes 256 and does not fit a uint8.
    return StoreInteger(type, value, exact ? whole : static_cast<std::int64_t>(std::nearbyint(number)));
}

bool StoreObject(const TypeInfo& type, void* reference, Object* object) {
    const ReferenceOps& ops = *type.reference;
    if (!ops.set || (object ? !ops.accepts(*object) : ops.holding == Holding::Required)) return false;
    // A shared reference needs an object that a shared_ptr already owns; for one on the stack or
    // in a unique_ptr, weak_from_this is expired.
    if (object && ops.holding == Holding::Shared && object->weak_from_this().expired()) return false;
    ops.set(reference, object);
    return true;
}

bool StoreText(const TypeInfo& type, void* value, std::string_view text) {
    switch (type.kind) {
        case Kind::Text: return Cast<std::string>(value) = text, true;
        // Only the view is kept, so the characters must outlive the value.
        case Kind::TextView: return Cast<std::string_view>(value) = text, true;
        case Kind::Class: {
            const ClassInfo* info = FindClass(text);
            // "Object" is tried as "Engine.Object" only when no class has the plain name.
            if (!info) info = FindClass("Engine." + std::string(text));
            return (Cast<detail::ClassArgument>(value).info = info) != nullptr;
        }
        case Kind::SharedList: return StoreText(*type.element, type.wrapper->emplace(value), text);
        case Kind::List:
            // Bytes are recognised by the address of their TypeInfo. A list of fixed size takes
            // only text of exactly its length, and no terminator is added.
            if (type.element != &TypeOf<std::uint8_t>() || !ResizeList(type, value, text.size())) return false;
            std::ranges::copy(text, static_cast<char*>(type.list->data(value)));
            return true;
        default: return false;
    }
}

bool AcceptsNil(const TypeInfo& type) {
    switch (type.kind) {
        case Kind::Bool:
        case Kind::Integer:
        case Kind::Float:
        case Kind::Double:
        case Kind::Struct:
        case Kind::Class: return false;
        // Relies on the order of Holding: whatever ranks above Required may be null.
        case Kind::Reference: return type.reference->holding > Holding::Required;
        default: return true;
    }
}

bool ResizeList(const TypeInfo& type, void* list, size_t size) {
    if (type.list->resize) type.list->resize(list, size);
    return type.list->size(list) == size;
}

std::string TypeInfo::Name() const {
    switch (kind) {
        case Kind::Bool: return "boolean";
        case Kind::Integer:
            return classInfo ? classInfo().name() : (isSigned ? "int" : "uint") + std::to_string(size * 8);
        case Kind::Float:
        case Kind::Double: return "number";
        case Kind::Text:
        case Kind::TextView: return "string";
        case Kind::Struct:
        case Kind::Reference: return classInfo().name();
        // Names nest: a list of optional signed 32-bit integers reads "int32?[]".
        case Kind::Optional: return element->Name() + "?";
        case Kind::List: return element->Name() + "[]";
        case Kind::SharedList: return element->Name();
        case Kind::Map: return "map of " + key->Name() + " to " + element->Name();
        case Kind::Function: return "function";
        case Kind::Dynamic: return "any";
        case Kind::Script: return "table or function";
        case Kind::Class: return "class";
    }
    return {};
}

}  // namespace kavrix
