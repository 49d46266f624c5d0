// What is known of a described class or enumeration, and the access by name that follows from it. Descriptions are
// written with Type<T> (type.h), live as long as the process, and are used on the main thread.
#pragma once

#include <deque>

#include "engine/reflect/value.h"

namespace kavrix {

// What a member is described for. Every described member can be reached by name from native code.
enum Use : unsigned {
    Native = 0,
    Script = 1,     // bound for the scripts
    Stored = 2,     // loaded from JSON, and copied to clones
    ReadOnly = 4,   // scripts may not write it
    Owned = 8,      // the assets that it holds are cloned with their holder, not shared
    Authored = 16,  // loaded from JSON only: another spelling of something stored
};
constexpr Use operator|(Use a, Use b) { return static_cast<Use>(static_cast<unsigned>(a) | b); }

// A function or member pointer together with the way to call it.
struct Callable {
    const Signature* signature = nullptr;
    alignas(void*) std::array<std::byte, 2 * sizeof(void*)> target{};

    explicit operator bool() const { return signature != nullptr; }
    void Invoke(void* const* arguments, void* result) const { signature->invoke(target.data(), arguments, result); }
};

struct MethodInfo {
    std::string name;
    Use use;
    bool isStatic;  // otherwise the first parameter is the object
    Callable callable;
    std::vector<Value> defaults;  // of the last parameters

    // Without the object.
    std::span<const Parameter> parameters() const { return callable.signature->parameters.subspan(isStatic ? 0 : 1); }
    // Empty when the arguments do not fit; otherwise the result, nil for none.
    std::optional<Value> TryInvoke(Object* self, std::span<const Value> arguments) const;
    // Throws when the arguments do not fit.
    Value Invoke(Object* self, std::span<const Value> arguments) const;
};

// A field or a property. Its `owner` is the Object, the address of the struct, or null for a static.
struct MemberInfo {
    std::string name;
    Use use;
    bool isStatic;
    const TypeInfo* type;
    void* (*locate)(const void* target, void* owner) = nullptr;  // of a field; the target is `getter.target`
    Callable getter;
    Callable setter;

    bool isField() const { return locate != nullptr; }
    bool writable() const { return isField() ? type->assign != nullptr : static_cast<bool>(setter); }
    // The type that `Write` takes: a setter may take another than its getter gives.
    const TypeInfo& writtenType() const { return setter ? *setter.signature->parameters.back().type : *type; }

    void* Address(void* owner) const { return locate(getter.target.data(), owner); }
    void Read(void* owner, void* out) const;
    void Write(void* owner, void* value) const;

    Value Get(Object* owner) const;
    // Throws ConversionError when the value does not fit.
    void Set(Object* owner, const Value& value) const;
};

struct Enumerator {
    template <class Enum>
    Enumerator(const char* name, Enum value) : name(name), value(static_cast<std::int64_t>(value)) {}

    const char* name;
    std::int64_t value;
};

class ClassInfo {
public:
    explicit ClassInfo(std::string name) : _name(std::move(name)) {}
    ClassInfo(const ClassInfo&) = delete;

    // The dotted path by which scripts and JSON name the class, and its last segment.
    const std::string& name() const { return _name; }
    std::string_view simpleName() const { return std::string_view(_name).substr(_name.rfind('.') + 1); }
    bool described() const { return _described; }
    bool scriptVisible() const { return _scriptVisible; }
    const ClassInfo* base() const { return _base; }
    bool IsA(const ClassInfo& other) const {
        for (const ClassInfo* info = this; info; info = info->_base) {
            if (info == &other) return true;
        }
        return false;
    }

    // Throws for a class without a public default constructor.
    std::unique_ptr<Object> Create() const;
    bool creatable() const { return _create != nullptr; }

    // This class's own, in the order described.
    const std::deque<MemberInfo>& members() const { return _members; }
    const std::deque<MethodInfo>& methods() const { return _methods; }
    // Own and inherited; with `use`, only those described for at least one of its uses.
    const MemberInfo* FindMember(std::string_view name, Use use = Native) const;
    std::vector<const MethodInfo*> FindMethods(std::string_view name, Use use = Native) const;
    // Own and inherited, the base's first.
    const std::vector<const MemberInfo*>& storedMembers() const;

    const std::vector<Enumerator>& enumerators() const { return _enumerators; }
    std::optional<std::int64_t> EnumValue(std::string_view name) const;
    // The first member of that value; empty when there is none.
    std::string_view EnumName(std::int64_t value) const;

private:
    friend class ClassBuilder;
    friend class TypeRegistry;

    std::string _name;
    bool _described = false;
    bool _scriptVisible = true;
    const ClassInfo* _base = nullptr;
    bool (*_isInstance)(const Object&) = nullptr;
    std::unique_ptr<Object> (*_create)() = nullptr;
    std::deque<MemberInfo> _members;
    std::deque<MethodInfo> _methods;
    std::vector<Enumerator> _enumerators;
    mutable std::optional<std::vector<const MemberInfo*>> _stored;
};

// The member's name, or the number as text. The enumeration must have been registered.
template <class Enum>
std::string EnumName(Enum value) {
    const auto number = static_cast<std::int64_t>(value);
    const std::string_view name = ClassOf<Enum>().EnumName(number);
    return name.empty() ? std::to_string(number) : std::string(name);
}

// Calls the first method of that name that takes the arguments; empty when none does.
std::optional<Value> CallByName(Object& object, std::string_view method, std::span<const Value> arguments = {});

// By dotted path; null when no such class is described.
const ClassInfo* FindClass(std::string_view name);

}  // namespace kavrix
