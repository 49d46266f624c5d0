/*
 * Moves values between native memory and the Lua stack, with the kind in a TypeInfo choosing the
 * form. Going out, Push and PushValue leave one Lua value, and wrapped kinds recurse into what
 * they hold. Coming in, Read writes to storage that the caller has made and answers with a Fit,
 * whose zero means refusal, while ReadValue lets the Lua value itself decide. After a refusal the
 * storage may be half filled and is not to be used.
 */
#include "engine/script/lua_values.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/reflect/storage.h"
#include "engine/script/lua_classes.h"
#include "engine/script/lua_userdata.h"

namespace kavrix {

using detail::Cast;

namespace {

constexpr int kLuaCData = 10;  // what lua_type answers for a boxed integer

Fit FitIf(bool fits, Fit fit) { return fits ? fit : kNoFit; }

// A double holds every whole number only up to 2^53, so 9007199254740993 would arrive as
// 9007199254740992; the kept function boxes the 64 bits instead. It is given the address of a
// parameter, which is good only until this returns.
void PushBoxedInteger(LuaState& state, std::int64_t bits, bool isSigned) {
    state.PushKept(state.kept.boxInteger);
    lua_pushlightuserdata(state.L, &bits);
    lua_pushboolean(state.L, isSigned);
    state.CallRaw(2, 1);
}

// Nil for any other cdata.
Value ReadBoxedInteger(LuaState& state, int index) {
    // The kept function answers in three states: nil for what is no boxed integer, otherwise true
    // for signed and false for unsigned. The bits come back through the pointer.
    std::int64_t bits = 0;
    state.PushKept(state.kept.unboxInteger);
    lua_pushvalue(state.L, index);
    lua_pushlightuserdata(state.L, &bits);
    state.CallRaw(2, 1);
    const bool isInteger = !lua_isnil(state.L, -1);
    const bool isSigned = lua_toboolean(state.L, -1);
    lua_pop(state.L, 1);
    if (!isInteger) return {};
    return isSigned ? Value(bits) : Value(static_cast<std::uint64_t>(bits));
}

void PushShared(LuaState& state, const TypeInfo& type, const std::shared_ptr<void>& value) {
    if (!value) return lua_pushnil(state.L);
    if (type.kind == Kind::Struct) return PushStruct(state, type, value.get());
    PushContainer(state, type, value.get(), value);
}

// Ranks a number so that overloads resolve by its value: 3 is exact for an int and wide for a
// double, while 3.5 is exact for a double and at best lossy for an int. A negative number never
// scores exact for an unsigned type.
Fit ReadNumber(double number, const TypeInfo& type, void* out) {
    if (!StoreNumber(type, out, number)) return kNoFit;
    const bool whole = std::trunc(number) == number;
    if (type.kind != Kind::Integer) return whole ? kWideFit : kExactFit;
    return !whole ? kLossyFit : type.size == sizeof(int) && (type.isSigned || number >= 0) ? kExactFit : kCloseFit;
}

Fit ReadObject(const ObjectBox& box, const TypeInfo& type, void* out) {
    if (type.kind != Kind::Reference) return kNoFit;
    const ReferenceOps& ops = *type.reference;
    const ClassInfo& wanted = type.classInfo();
    Object* object = box.get();
    // Only what can itself outlive its object may be given a destroyed one.
    if (!object) return FitIf(ops.holding == Holding::Any, kLooseFit);
    if (ops.holding != Holding::Shared && ops.set && box.info->IsA(wanted)) {
        ops.set(out, object);
    } else if (!StoreObject(type, out, object)) {
        return kNoFit;
    }
    // An overload for the object's own class beats one for a base, and a base beats the root
    // class, which has no base of its own.
    return box.info == &wanted ? kExactFit : wanted.base() ? kCloseFit : kWideFit;
}

Value ValueOf(const ContainerBox& box) {
    return box.pin ? Value::Box(*box.type, box.pin) : Value::From({box.type, box.value()});
}

// A script reference is made here only for userdata that carries none of the three tags. A
// container that is a view throws, instead of not fitting, once its owner is destroyed.
Fit ReadUserdata(LuaState& state, int index, const TypeInfo& type, void* out) {
    if (const auto* box = BoxAt<ObjectBox>(state.L, index)) return ReadObject(*box, type, out);
    if (auto* box = BoxAt<StructBox>(state.L, index)) {
        if (box->type != &type) return kNoFit;
        return type.assign(out, box->value()), kExactFit;
    }
    if (const auto* box = BoxAt<ContainerBox>(state.L, index)) {
        return FitIf(ValueOf(*box).ConvertTo(type, out), box->type == &type ? kExactFit : kCloseFit);
    }
    if (type.kind != Kind::Script) return kNoFit;
    return Cast<ScriptRef>(out) = state.MakeReference(index), kCloseFit;
}

// Raw length and raw reads keep metamethods out. Lua counts from 1 and the list from 0, so in {7,
// 8} index 1 goes to element 0. A nil within the length passes only if the element type accepts
// nil.
Fit ReadSequence(LuaState& state, int index, const TypeInfo& type, void* out) {
    // The length of a table with holes can be huge while the table is tiny.
    constexpr size_t kLongest = 1 << 24;
    const size_t size = lua_objlen(state.L, index);
    if (size > kLongest || !ResizeList(type, out, size)) return kNoFit;
    for (size_t i = 0; i < size; ++i) {
        lua_rawgeti(state.L, index, static_cast<int>(i + 1));
        const Fit fit = Read(state, lua_gettop(state.L), *type.element, type.At(out, i));
        lua_pop(state.L, 1);
        if (fit == kNoFit) return kNoFit;
    }
    return kWideFit;
}

Fit ReadPairs(LuaState& state, int index, const TypeInfo& type, void* out) {
    lua_State* L = state.L;
    // lua_next needs the last key on top again, so each round pops only the value. A refusal has
    // to pop both, or the caller's stack would be off by two.
    for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 1)) {
        ValueFrame frame;
        void* key = frame.Make(*type.key);
        const int top = lua_gettop(L);
        // The order matters: a key that was refused must not be inserted, and the value is read
        // straight into the place that insert returns for it.
        if (!Read(state, top - 1, *type.key, key) || !Read(state, top, *type.element, type.map->insert(out, key))) {
            return lua_pop(L, 2), kNoFit;
        }
    }
    return kWideFit;
}

Fit ReadTable(LuaState& state, int index, const TypeInfo& type, void* out) {
    switch (type.kind) {
        case Kind::SharedList: return ReadSequence(state, index, *type.element, type.wrapper->emplace(out));
        case Kind::List: return ReadSequence(state, index, type, out);
        case Kind::Map: return ReadPairs(state, index, type, out);
        // The assignment is also the test: a null class means no fit.
        case Kind::Class: return FitIf((Cast<detail::ClassArgument>(out).info = ClassAt(state, index)), kExactFit);
        default: return kNoFit;
    }
}

std::string Describe(LuaState& state, int index) {
    lua_State* L = state.L;
    if (const auto* box = BoxAt<ObjectBox>(L, index)) return (box->get() ? "" : "a destroyed ") + box->info->name();
    if (const auto* box = BoxAt<StructBox>(L, index)) return box->type->Name();
    if (const auto* box = BoxAt<ContainerBox>(L, index)) return box->type->Name();
    if (lua_type(L, index) == LUA_TNUMBER) return Format("the number {0}", lua_tonumber(L, index));
    return luaL_typename(L, index);
}

}  // namespace

void Push(LuaState& state, const TypeInfo& type, const void* value) {
    lua_State* L = state.L;
    switch (type.kind) {
        case Kind::Bool: return lua_pushboolean(L, Cast<bool>(value));
        case Kind::Integer:
            if (type.size == 8 && !type.classInfo)
                return PushBoxedInteger(state, ReadInteger(type, value), type.isSigned);
            return lua_pushnumber(L, static_cast<double>(ReadInteger(type, value)));
        case Kind::Float: return lua_pushnumber(L, Cast<float>(value));
        case Kind::Double: return lua_pushnumber(L, Cast<double>(value));
        case Kind::Text: return PushText(L, Cast<std::string>(value));
        case Kind::TextView: return PushText(L, Cast<std::string_view>(value));
        case Kind::Struct: return PushStruct(state, type, value);
        case Kind::Reference: return PushObject(state, type.reference->get(value));
        case Kind::Optional:
            if (const void* inner = type.wrapper->get(value)) return Push(state, *type.element, inner);
            return lua_pushnil(L);
        case Kind::SharedList: return PushShared(state, *type.element, type.wrapper->share(value));
        case Kind::Function:
            if (type.function->empty(value)) return lua_pushnil(L);
            // A function that came from a script goes back as the same script object, not wrapped
            // a second time; other functions are shared like lists and maps.
            if (const ScriptRef* script = type.function->script(value))
                return state.PushReference(script->object().get());
            [[fallthrough]];
        case Kind::List:
        case Kind::Map: return PushShared(state, type, MakeSharedValue(type, value));
        case Kind::Dynamic: return PushValue(state, Cast<Value>(value));
        case Kind::Script: return state.PushReference(Cast<ScriptRef>(value).object().get());
        case Kind::Class: return PushClassTable(state, *Cast<detail::ClassArgument>(value).info);
    }
}

void PushValue(LuaState& state, const Value& value) {
    using enum Value::Form;
    switch (value.form()) {
        case Nil: return lua_pushnil(state.L);
        case Bool: return lua_pushboolean(state.L, value.ToBool());
        case Integer:
        case Number: return lua_pushnumber(state.L, value.ToNumber());
        case Long: return PushBoxedInteger(state, value.ToLong(), true);
        // The bits are passed on unchanged: 18446744073709551615 travels as -1, and the false flag
        // lets ReadBoxedInteger turn it back.
        case UnsignedLong: return PushBoxedInteger(state, static_cast<std::int64_t>(value.As<std::uint64_t>()), false);
        case Text: return PushText(state.L, value.text());
        case Object: return PushObject(state, value.object().get());
        case Script: return state.PushReference(value.scriptObject());
        case Boxed: return PushShared(state, *value.boxedType(), value.boxed());
    }
}

Fit Read(LuaState& state, int index, const TypeInfo& type, void* out) {
    lua_State* L = state.L;
    const int luaType = lua_type(L, index);
    // Dynamic comes before the nil test because a Value can hold nil itself.
    if (type.kind == Kind::Dynamic) return Cast<Value>(out) = ReadValue(state, index), kLooseFit;
    // Covers a missing argument too, as LUA_TNONE is below LUA_TNIL. Nothing is written, so an
    // optional stays empty; were Optional tested first, nil would emplace a value. The rank
    // depends on the order in which Kind is declared.
    if (luaType <= LUA_TNIL) return FitIf(AcceptsNil(type), type.kind >= Kind::Reference ? kLossyFit : kLooseFit);
    if (type.kind == Kind::Optional) return Read(state, index, *type.element, type.wrapper->emplace(out));
    switch (luaType) {
        case LUA_TBOOLEAN:
            if (type.kind != Kind::Bool) return kNoFit;
            return Cast<bool>(out) = lua_toboolean(L, index), kExactFit;
        case LUA_TNUMBER: return ReadNumber(lua_tonumber(L, index), type, out);
        case LUA_TSTRING:
            return FitIf(StoreText(type, out, TextAt(L, index)), type.kind <= Kind::TextView ? kExactFit : kWideFit);
        case LUA_TUSERDATA: return ReadUserdata(state, index, type, out);
        default: break;
    }
    if (type.kind == Kind::Script) return Cast<ScriptRef>(out) = state.MakeReference(index), kCloseFit;
    if (luaType == LUA_TTABLE) return ReadTable(state, index, type, out);
    if (luaType == LUA_TFUNCTION && type.function)
        return type.function->bind(out, state.MakeReference(index)), kExactFit;
    if (luaType != kLuaCData) return kNoFit;
    // A boxed integer may also fill other types, but ranks lossy there, so an overload with an
    // 8-byte integer is preferred.
    const Value integer = ReadBoxedInteger(state, index);
    const bool wide = type.kind == Kind::Integer && type.size == 8;
    return FitIf(!integer.IsNil() && integer.ConvertTo(type, out), wide ? kExactFit : kLossyFit);
}

Value ReadValue(LuaState& state, int index) {
    lua_State* L = state.L;
    // ReadBoxedInteger pushes before it uses the index, which would shift a negative one. With
    // five values on the stack, -1 becomes 5.
    if (index < 0) index += lua_gettop(L) + 1;
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(L, index);
        case LUA_TSTRING: return TextAt(L, index);
        case LUA_TUSERDATA:
            if (const auto* box = BoxAt<ObjectBox>(L, index)) return RefOf(state, *box);
            if (auto* box = BoxAt<StructBox>(L, index)) return Value::From({box->type, box->value()});
            if (const auto* box = BoxAt<ContainerBox>(L, index)) return ValueOf(*box);
            break;
        case kLuaCData:
            if (Value integer = ReadBoxedInteger(state, index); !integer.IsNil()) return integer;
            break;
    }
    // Whatever has no native form, such as a plain table or a function, stays in Lua and is held
    // by reference.
    return state.MakeReference(index);
}

std::string Mismatch(LuaState& state, int index, const TypeInfo& wanted) {
    return "expected " + wanted.Name() + ", got " + Describe(state, index);
}

void* ReadOrThrow(LuaState& state, int index, const TypeInfo& type, ValueFrame& frame) {
    // The value lives in `frame`, so the returned pointer is good only as long as the frame is.
    void* value = frame.Make(type);
    if (!Read(state, index, type, value)) throw std::invalid_argument(Mismatch(state, index, type));
    return value;
}

}  // namespace kavrix
