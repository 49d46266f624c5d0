/*
 * Carries out access by name: it searches a class and its bases for members and methods, converts
 * loosely typed values to the exact types wanted, and calls through the stored pointers. Converted
 * arguments and results sit in a ValueFrame local to the call, so a result is made into a Value
 * before the frame goes. Arguments that do not fit give an empty result from TryInvoke, which lets
 * CallByName try the next overload, while Invoke and Set throw.
 */
#include "engine/reflect/class_info.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/reflect/storage.h"

namespace kavrix {
namespace {

// Native is 0 and would fail any bit test, so it is let through by itself. Otherwise one shared
// bit is enough: Stored | Script serves Script.
bool Serves(Use described, Use wanted) { return wanted == Native || (described & wanted) != 0; }

// Calls a getter or setter, whose first parameter is the owner unless it is static.
void CallAccessor(const Callable& accessor, bool isStatic, void* owner, void* value, void* result) {
    // The address of the one pointer serves as an argument array of length one; a static getter
    // has no parameters and reads none of it.
    if (isStatic) return accessor.Invoke(&value, result);
    ValueFrame frame;
    void* arguments[] = {owner, value};
    // An accessor that takes its object as a reference type needs a real reference in the slot,
    // not the bare owner pointer. Other owners are passed by address as they are.
    if (const TypeInfo& self = *accessor.signature->parameters.front().type; self.kind == Kind::Reference) {
        self.reference->set(arguments[0] = frame.Make(self), static_cast<Object*>(owner));
    }
    accessor.Invoke(arguments, result);
}

}  // namespace

std::optional<Value> MethodInfo::TryInvoke(Object* self, std::span<const Value> arguments) const {
    const Signature& signature = *callable.signature;
    const size_t count = signature.parameters.size();
    ValueFrame frame;
    // Bounds the number of parameters; at() below throws beyond it.
    std::array<void*, ValueFrame::kMostValues> slots{};
    size_t taken = 0;
    for (size_t i = 0; i < count; ++i) {
        const auto& [type, out] = signature.parameters[i];
        void* slot = slots.at(i) = frame.Make(*type);
        if (i == 0 && !isStatic) {
            if (type->kind != Kind::Reference || !StoreObject(*type, slot, self)) return std::nullopt;
        } else if (!out) {
            const bool given = taken < arguments.size();
            // Defaults line up with the last parameters. With an object, three parameters and one
            // default, two arguments reach i = 3, where count - i is 1 and defaults[0] is used;
            // one argument stops at i = 2, as 2 exceeds 1.
            if (!given && count - i > defaults.size()) return std::nullopt;
            const Value& value = given ? arguments[taken++] : defaults[defaults.size() - (count - i)];
            if (!value.ConvertTo(*type, slot)) return std::nullopt;
        }
    }
    // Surplus arguments are a mismatch, so that a longer overload can be found instead.
    if (taken < arguments.size()) return std::nullopt;
    const Ref pin(self);
    void* result = signature.result ? frame.Make(*signature.result) : nullptr;
    callable.Invoke(slots.data(), result);
    // A method without a result gives an empty Value inside a filled optional; an empty optional
    // would tell CallByName that nothing was called.
    return result ? Value::From({signature.result, result}) : Value();
}

Value MethodInfo::Invoke(Object* self, std::span<const Value> arguments) const {
    if (auto result = TryInvoke(self, arguments)) return *std::move(result);
    throw ConversionError("invalid arguments to method: " + name);
}

void MemberInfo::Read(void* owner, void* out) const {
    if (isField()) return type->assign(out, Address(owner));
    CallAccessor(getter, isStatic, owner, nullptr, out);
}

void MemberInfo::Write(void* owner, void* value) const {
    if (!writable()) throw ConversionError(name + " cannot be written");
    if (isField()) return type->assign(Address(owner), value);
    ValueFrame frame;
    const TypeInfo* result = setter.signature->result;
    // A setter may return something; it gets a place to put it, and the value is then discarded.
    CallAccessor(setter, isStatic, owner, value, result ? frame.Make(*result) : nullptr);
}

Value MemberInfo::Get(Object* owner) const {
    if (isField()) return Value::From({type, Address(owner)});
    ValueFrame frame;
    void* value = frame.Make(*type);
    Read(owner, value);
    return Value::From({type, value});
}

void MemberInfo::Set(Object* owner, const Value& value) const {
    // Checked again in Write, but here it comes before the conversion, so a read-only member is
    // reported as such whatever the value.
    if (!writable()) throw ConversionError(name + " cannot be written");
    ValueFrame frame;
    // The setter's type, which may differ from the one the getter gives.
    void* converted = frame.Make(writtenType());
    if (!value.ConvertTo(writtenType(), converted)) {
        throw ConversionError(Format("{0} takes {1}, not '{2}'", name, writtenType().Name(), value));
    }
    Write(owner, converted);
}

std::unique_ptr<Object> ClassInfo::Create() const {
    if (!_create) throw std::invalid_argument(_name + " cannot be made without arguments");
    return _create();
}

// Searches from the derived class upwards, so a member hides one of the same name in a base,
// unless its uses do not match.
const MemberInfo* ClassInfo::FindMember(std::string_view name, Use use) const {
    for (const ClassInfo* info = this; info; info = info->_base) {
        for (const MemberInfo& member : info->_members) {
            if (member.name == name && Serves(member.use, use)) return &member;
        }
    }
    return nullptr;
}

// Own methods come before inherited ones, each class's in the order described; CallByName tries
// overloads in this order.
std::vector<const MethodInfo*> ClassInfo::FindMethods(std::string_view name, Use use) const {
    std::vector<const MethodInfo*> found;
    // A base's constructor would make the wrong class.
    for (const ClassInfo* info = this; info; info = name == "New" ? nullptr : info->_base) {
        for (const MethodInfo& method : info->_methods) {
            if (method.name == name && Serves(method.use, use)) found.push_back(&method);
        }
    }
    return found;
}

// Built at the first request and then kept, so a member described later would not appear; the
// class and its bases must be fully described by then. The pointers stay good because a deque does
// not move its elements when it grows at the end.
const std::vector<const MemberInfo*>& ClassInfo::storedMembers() const {
    if (_stored) return *_stored;
    _stored = _base ? _base->storedMembers() : std::vector<const MemberInfo*>();
    for (const MemberInfo& member : _members) {
        if (member.use & Stored) _stored->push_back(&member);
    }
    return *_stored;
}

std::optional<std::int64_t> ClassInfo::EnumValue(std::string_view name) const {
    const auto found = std::ranges::find_if(_enumerators, [&](const Enumerator& each) { return each.name == name; });
    return found == _enumerators.end() ? std::nullopt : std::optional(found->value);
}

std::string_view ClassInfo::EnumName(std::int64_t value) const {
    // When several names share a value, the one described first wins.
    const auto found = std::ranges::find(_enumerators, value, &Enumerator::value);
    return found == _enumerators.end() ? "" : found->name;
}

std::optional<Value> CallByName(Object& object, std::string_view method, std::span<const Value> arguments) {
    for (const MethodInfo* candidate : object.GetClass().FindMethods(method)) {
        // Every argument is converted before the call, so a candidate that does not fit has not
        // been run.
        if (auto result = candidate->TryInvoke(&object, arguments)) return result;
    }
    return std::nullopt;
}

}  // namespace kavrix
