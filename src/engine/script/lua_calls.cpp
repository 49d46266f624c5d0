#include "engine/script/lua_calls.h"

#include "engine/base/format.h"
#include "engine/reflect/storage.h"
#include "engine/script/lua_userdata.h"
#include "engine/script/lua_values.h"

namespace kavrix {
namespace {

// The Lua arguments of one call, converted for one signature.
class Invocation {
public:
    // The arguments begin at stack index `first`; with `hasSelf`, the first of them is the object.
    Invocation(LuaState& state, const Signature& signature, int first, bool hasSelf, std::span<const Value> defaults)
        : _state(state), _signature(signature), _first(first), _hasSelf(hasSelf) {
        const int top = lua_gettop(state.L);
        const size_t count = signature.parameters.size();
        if (count > _slots.size()) throw std::length_error("too many parameters");
        for (_index = first; _position < count; ++_position) {
            const size_t fromEnd = count - _position;
            if (!Take(top, fromEnd <= defaults.size() ? &defaults[defaults.size() - fromEnd] : nullptr)) return;
        }
        _fits = _index > top;
    }

    Invocation(LuaState& state, const MethodInfo& method)
        : Invocation(state, *method.callable.signature, 1, !method.isStatic, method.defaults) {}

    bool fits() const { return _fits; }
    int score() const { return _score; }

    std::string Problem() const {
        if (_position == _signature.parameters.size()) return "too many arguments";
        const std::string mismatch = Mismatch(_state, _index, *_signature.parameters[_position].type);
        const int number = _index - _first + (_hasSelf ? 0 : 1);
        return (number == 0 ? "self" : Format("argument {0}", number)) + ": " + mismatch;
    }

    int Run(const void* target) {
        void* result = _signature.result ? _frame.Make(*_signature.result) : nullptr;
        _signature.invoke(target, _slots.data(), result);
        int results = 0;
        if (result) Push(_state, *_signature.result, result), ++results;
        for (size_t i = _hasSelf; i < _signature.parameters.size(); ++i) {
            if (_signature.parameters[i].out) Push(_state, *_signature.parameters[i].type, _slots[i]), ++results;
        }
        return results;
    }

private:
    bool Take(int top, const Value* fallback) {
        const auto& [type, out] = _signature.parameters[_position];
        const bool isSelf = _hasSelf && _position == 0;
        void*& slot = _slots[_position];
        if (isSelf && type->kind == Kind::Struct) {
            // In place, so that the method can change it.
            auto* box = BoxAt<StructBox>(_state.L, _index);
            return box && box->type == type && (slot = box->value(), Advance(kExactFit));
        }
        slot = _frame.Make(*type);
        if (out && !isSelf) return true;
        if (fallback && lua_isnoneornil(_state.L, _index)) return fallback->ConvertTo(*type, slot) && (++_index, true);
        if (_index > top || (isSelf && lua_isnil(_state.L, _index))) return false;
        const Fit fit = Read(_state, _index, *type, slot);
        return fit != kNoFit && Advance(fit);
    }

    bool Advance(Fit fit) {
        _score += fit;
        ++_index;
        return true;
    }

    LuaState& _state;
    const Signature& _signature;
    int _first;
    bool _hasSelf;
    bool _fits = false;
    int _score = 0;
    int _index = 0;
    size_t _position = 0;
    std::array<void*, ValueFrame::kMostValues> _slots;
    ValueFrame _frame;
};

[[noreturn]] void ThrowInvalidArguments(const Binding& binding, const std::string& problem) {
    const char* kind = binding.name.ends_with(".New") ? "ctor method" : "method";
    throw BindingError(Format("invalid arguments to {0}: {1} ({2})", kind, binding.name, problem));
}

const MethodInfo& BestOverload(const Binding& binding) {
    const MethodInfo* best = nullptr;
    int bestScore = -1;
    for (const MethodInfo* method : binding.methods) {
        const Invocation trial(binding.state, *method);
        if (trial.fits() && trial.score() > bestScore) best = method, bestScore = trial.score();
    }
    if (best) return *best;
    std::string problems;
    for (const MethodInfo* method : binding.methods) {
        problems += (problems.empty() ? "" : "; or ") + Invocation(binding.state, *method).Problem();
    }
    ThrowInvalidArguments(binding, problems);
}

// The object or struct at index 1, in the form that MemberInfo takes.
void* OwnerOf(const Binding& binding) {
    if (binding.member->isStatic) return nullptr;
    lua_State* L = binding.state.L;
    if (const auto* box = BoxAt<ObjectBox>(L, 1); box && box->info->IsA(*binding.owner)) {
        if (Object* object = box->get()) return object;
        throw NullReferenceError("the object has been destroyed");
    }
    if (auto* box = BoxAt<StructBox>(L, 1); box && &box->type->classInfo() == binding.owner) return box->value();
    throw std::invalid_argument("expected " + binding.owner->name());
}

// Lists, maps and embedded objects are not copied: what a script does to them, it does to the field.
void PushField(LuaState& state, const MemberInfo& member, void* owner) {
    const TypeInfo& type = *member.type;
    void* field = member.Address(owner);
    const auto* box = member.isStatic ? nullptr : BoxAt<ObjectBox>(state.L, 1);
    if ((type.list || type.map) && (box || member.isStatic)) {
        return PushContainer(state, type, field, nullptr, box ? RefOf(state, *box) : Ref());
    }
    if (box && type.reference && !type.reference->set)
        return PushObject(state, type.reference->get(field), RefOf(state, *box).pin());
    Push(state, type, field);
}

// The commonest calls are of an object's method with a few numbers and flags. They take a short road, with nothing to
// construct or destroy. Its Lua half checks the count and the Lua types of the arguments, which the compiler turns into
// guards at no cost, and hands anything else to the general road; its native half checks the object and reads the
// values. Each call into the Lua interface costs about as much as a guard, so the native half makes as few as it can.
// (kinds, fast, general) gives the Lua half for the kinds of the parameters after self: "n" a number, "b" a flag.
// The functions that it uses are taken before any script runs, so a script that replaces them changes nothing here.
constexpr std::string_view kScalarCalls = R"lua(
local load, select, type, format, concat, sub = load, select, type, string.format, table.concat, string.sub
local makers = {}

return function(kinds, fast, general)
    local make = makers[kinds]
    if not make then
        local names, checks = {"self"}, {format("select('#', ...) == %d", #kinds + 1)}
        for i = 1, #kinds do
            names[i + 1] = "a" .. i
            checks[i + 1] = format("type(a%d) == '%s'", i, sub(kinds, i, i) == "b" and "boolean" or "number")
        end
        local list = concat(names, ", ")
        make = load(format([[
            local select, type = ...
            return function(fast, general)
                return function(...)
                    local %s = ...
                    if %s then return fast(%s) end
                    return general(...)
                end
            end]], list, concat(checks, " and "), list), "=bridge")(select, type)
        makers[kinds] = make
    end
    return make(fast, general)
end
)lua";

using ScalarKind = ScalarCall::Kind;

union Scalar {
    bool flag;
    std::int32_t integer;
    std::uint32_t natural;
    float real;
    double wide;
    void* object;
};

ScalarKind ScalarKindOf(const TypeInfo& type) {
    switch (type.kind) {
        case Kind::Bool: return ScalarKind::Flag;
        case Kind::Integer:
            if (type.size != 4) return ScalarKind::None;
            return type.isSigned ? ScalarKind::Signed : ScalarKind::Unsigned;
        case Kind::Float: return ScalarKind::Float;
        case Kind::Double: return ScalarKind::Double;
        default: return ScalarKind::None;
    }
}

// Empty (no `invoke`) when the method takes anything but numbers and flags.
ScalarCall ScalarCallOf(const MethodInfo& method) {
    const Signature& signature = *method.callable.signature;
    if (method.isStatic || signature.parameters.size() > ScalarCall::kMostParameters + 1) return {};
    const TypeInfo& self = *signature.parameters.front().type;
    if (!self.reference || self.reference->holding != Holding::Required) return {};
    ScalarCall call{signature.invoke, method.callable.target.data(), self.reference->set, &self.classInfo()};
    if (signature.result && (call.result = ScalarKindOf(*signature.result)) == ScalarKind::None) return {};
    for (const Parameter& each : method.parameters()) {
        const ScalarKind kind = ScalarKindOf(*each.type);
        if (each.out || kind == ScalarKind::None) return {};
        call.parameters[call.count++] = kind;
    }
    return call;
}

std::string KindsOf(const ScalarCall& call) {
    std::string kinds;
    for (int i = 0; i < call.count; ++i) kinds += call.parameters[i] == ScalarKind::Flag ? 'b' : 'n';
    return kinds;
}

// The Lua half has checked the types. Should a script reach this half by itself, it gets what the Lua interface makes
// of its values, which is harmless.
bool ReadScalar(lua_State* L, int index, ScalarKind kind, Scalar& out) {
    if (kind == ScalarKind::Flag) return out.flag = lua_toboolean(L, index), true;
    const double number = lua_tonumber(L, index);
    if (kind == ScalarKind::Float) return out.real = static_cast<float>(number), true;
    if (kind == ScalarKind::Double) return out.wide = number, true;
    return std::abs(number) < 0x1p31 && (out.integer = static_cast<std::int32_t>(number)) == number;
}

void PushScalar(lua_State* L, ScalarKind kind, const Scalar& value) {
    switch (kind) {
        case ScalarKind::Flag: return lua_pushboolean(L, value.flag);
        case ScalarKind::Signed: return lua_pushnumber(L, value.integer);
        case ScalarKind::Unsigned: return lua_pushnumber(L, value.natural);
        case ScalarKind::Float: return lua_pushnumber(L, value.real);
        default: return lua_pushnumber(L, value.wide);
    }
}

int CallWithScalars(Binding& binding) {
    lua_State* L = binding.state.L;
    const ScalarCall& call = binding.scalars;
    const auto* box = BoxAt<ObjectBox>(L, 1);
    Object* object = box ? box->get() : nullptr;
    if (!object) return CallMethod(binding);
    if (box->info != binding.lastSelf) {
        if (!box->info->IsA(*call.self)) return CallMethod(binding);
        binding.lastSelf = box->info;
    }

    Scalar values[ScalarCall::kMostParameters + 1], result;
    void* arguments[ScalarCall::kMostParameters + 1];
    call.setSelf(arguments[0] = &values[0], object);
    for (int i = 1; i <= call.count; ++i) {
        if (!ReadScalar(L, i + 1, call.parameters[i - 1], values[i])) return CallMethod(binding);
        arguments[i] = &values[i];
    }
    call.invoke(call.target, arguments, &result);
    return call.result == ScalarKind::None ? 0 : (PushScalar(L, call.result, result), 1);
}

}  // namespace

void OpenCalls(LuaState& state) {
    state.Load(kScalarCalls, "bridge");
    state.CallRaw(0, 1);
    state.kept.scalarCalls = state.Keep();
}

void PushMethod(Binding binding) {
    LuaState& state = binding.state;
    if (binding.methods.size() == 1) binding.scalars = ScalarCallOf(*binding.methods.front());
    if (!binding.scalars.invoke) return state.PushFunction<CallMethod>(std::move(binding));
    state.PushKept(state.kept.scalarCalls);
    PushText(state.L, KindsOf(binding.scalars));
    Binding general = binding;
    state.PushFunction<CallWithScalars>(std::move(binding));
    state.PushFunction<CallMethod>(std::move(general));
    state.CallRaw(3, 1);
}

int CallMethod(Binding& binding) {
    const MethodInfo& method = binding.methods.size() == 1 ? *binding.methods.front() : BestOverload(binding);
    Invocation invocation(binding.state, method);
    if (!invocation.fits()) ThrowInvalidArguments(binding, invocation.Problem());
    return invocation.Run(method.callable.target.data());
}

int GetMember(Binding& binding) {
    const MemberInfo& member = *binding.member;
    void* owner = OwnerOf(binding);
    if (member.isField()) return PushField(binding.state, member, owner), 1;
    ValueFrame frame;
    void* value = frame.Make(*member.type);
    member.Read(owner, value);
    return Push(binding.state, *member.type, value), 1;
}

int SetMember(Binding& binding) {
    ValueFrame frame;
    void* value = ReadOrThrow(binding.state, 2, binding.member->writtenType(), frame);
    binding.member->Write(OwnerOf(binding), value);
    return 0;
}

int CallNativeFunction(Binding& binding) {
    const auto* box = BoxAt<ContainerBox>(binding.state.L, 1);
    if (!box || !box->type->function) throw std::invalid_argument("expected a function");
    Invocation invocation(binding.state, *box->type->function->signature, 2, false, {});
    if (!invocation.fits()) ThrowInvalidArguments(binding, invocation.Problem());
    return invocation.Run(box->value());
}

}  // namespace kavrix
