/*
 * Gives Lua its access to described classes, through class tables and through the metatables of
 * instances. Both get their accessors from `makeAccessors`, which asks BindMember about a key it
 * has not met and keeps the functions it receives, so later uses of the key skip the search.
 * OpenClasses must run first, since it keeps the Lua functions and the `classesByTable` table that
 * the rest draw on. Class tables and metatables are cached in the state, one of each for a class.
 */
#include "engine/script/lua_classes.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/script/lua_calls.h"
#include "engine/script/lua_userdata.h"
#include "engine/script/lua_values.h"

namespace kavrix {
namespace {

// Written in Lua so that finding a method is a table look-up that the compiler can see through.
constexpr std::string_view kAccessors = R"lua(
local bind, realize = ...
local type, error, rawset, tostring = type, error, rawset, tostring

-- Scripts may add to a class table, and find nothing where it has nothing; on an object that is an error.
local function makeAccessors(class, name, isClassTable)
    local methods, getters, setters = {}, {}, {}

    local function learn(key)
        if type(key) == "string" and not (methods[key] or getters[key]) then
            methods[key], getters[key], setters[key] = bind(class, key, isClassTable)
        end
    end

    local function index(object, key)
        local method = methods[key]
        if method then return method end
        local get = getters[key]
        if get then return get(object) end
        learn(key)
        if methods[key] or getters[key] then return index(object, key) end
        if not isClassTable then error(name .. " has no member " .. tostring(key), 2) end
    end

    local function newIndex(object, key, value)
        if not setters[key] then learn(key) end
        local set = setters[key]
        if set then return set(object, value) end
        if isClassTable and not getters[key] then return rawset(object, key, value) end
        error(name .. "." .. tostring(key) .. " cannot be written", 2)
    end

    return index, newIndex
end

-- A class table stands in with these until it is first used; `realize` then gives it the accessors above. The
-- calls are tail calls, so that an error names the script's line.
local function firstIndex(class, key)
    local index = realize(class)
    return index(class, key)
end

local function firstNewIndex(class, key, value)
    local _, newIndex = realize(class)
    return newIndex(class, key, value)
end

return makeAccessors, firstIndex, firstNewIndex
)lua";

// Lua looks for these in the metatable itself, not through `__index`, so they cannot wait to be
// bound at first use; MetatableOf sets them when it makes the metatable.
constexpr const char* kOperators[] = {"__add", "__sub", "__mul", "__div", "__unm", "__eq"};

// (class table, key, isClassTable) gives a method; or nil, a getter and a setter; or nothing.
int BindMember(Binding& binding) {
    LuaState& state = binding.state;
    lua_State* L = state.L;
    const ClassInfo* info = ClassAt(state, 1);
    if (!info) return 0;
    const std::string_view key = TextAt(L, 2);
    const bool isClassTable = lua_toboolean(L, 3);
    const std::string name = info->name() + "." + std::string(key);

    // A member found here wins over methods of the same name. An instance member is passed over on
    // a class table, while a static one can be reached through an object as well.
    if (const MemberInfo* member = info->FindMember(key, Script); member && (member->isStatic || !isClassTable)) {
        lua_pushnil(L);
        state.PushFunction<GetMember>({state, name, info, member});
        // With two results the setter stays nil, so `newIndex` raises its error; the known getter
        // keeps a class table from taking the value with rawset instead.
        if (!member->writable() || (member->use & ReadOnly)) return 2;
        state.PushFunction<SetMember>({state, name, info, member});
        return 3;
    }
    auto methods = info->FindMethods(key, Script);
    // `object:Destroy()` is the object's own method where it has one, not the static of the same name.
    const auto isStatic = [](const MethodInfo* method) { return method->isStatic; };
    // Where all are static they stay, and can be called through an object. A class table keeps
    // instance methods too, so `Class.Method(object)` passes the object as self.
    if (!isClassTable && !std::ranges::all_of(methods, isStatic)) std::erase_if(methods, isStatic);
    if (methods.empty()) return 0;
    PushMethod({state, name, info, nullptr, std::move(methods)});
    return 1;
}

// The `__tostring` of instances. A struct goes through its bound ToString methods, or gives the
// class name if it has none.
int Describe(Binding& binding) {
    lua_State* L = binding.state.L;
    if (const auto* box = BoxAt<ObjectBox>(L, 1)) {
        const Object* object = box->get();
        PushText(L, object ? object->ToString() : "destroyed " + binding.name);
        return 1;
    }
    if (!binding.methods.empty()) return CallMethod(binding);
    return PushText(L, binding.name), 1;
}

// One function names every class table, rather than one for each class.
int DescribeClass(Binding& binding) {
    const ClassInfo* info = ClassAt(binding.state, 1);
    if (!info) return luaL_error(binding.state.L, "not a class table");
    return PushText(binding.state.L, info->name()), 1;
}

// Lua passes the operand of a unary operator twice.
int CallUnary(Binding& binding) { return lua_settop(binding.state.L, 1), CallMethod(binding); }

// Answers nothing for a number without a name, which IntToEnum uses as its test.
int EnumName(Binding& binding) {
    const std::string_view name = binding.owner->EnumName(ReadValue(binding.state, 1).ToLong());
    return name.empty() ? 0 : (PushText(binding.state.L, name), 1);
}

// Gives a named number back, and nothing for others. For a named 2, EnumName pushes the name above
// it, and the cut to one leaves 2 as the result.
int IntToEnum(Binding& binding) { return EnumName(binding) ? (lua_settop(binding.state.L, 1), 1) : 0; }

// Sets `__index` and `__newindex` of the metatable on top of the stack; the class table is at `classTable`.
void SetAccessors(LuaState& state, const ClassInfo& info, int classTable, bool isClassTable) {
    lua_State* L = state.L;
    state.PushKept(state.kept.makeAccessors);
    // `classTable` must be an absolute index, as the function just pushed shifts relative ones.
    // BindMember later gets the class back from this table.
    lua_pushvalue(L, classTable);
    PushText(L, info.name());
    lua_pushboolean(L, isClassTable);
    state.CallRaw(3, 2);
    lua_setfield(L, -3, "__newindex");
    lua_setfield(L, -2, "__index");
}

// Gives the class table at 1 its accessors, in place of the ones that wait for its first use, and answers them. Most
// classes are never used by a game's scripts, and their accessors would only make every collection longer.
int Realize(Binding& binding) {
    LuaState& state = binding.state;
    lua_State* L = state.L;
    const ClassInfo* info = ClassAt(state, 1);
    if (!info || !lua_getmetatable(L, 1)) return luaL_error(L, "not a class table");
    SetAccessors(state, *info, 1, true);
    // The access that led here is still to be done: `firstIndex` finishes it with the first
    // result, `firstNewIndex` with the second.
    lua_getfield(L, -1, "__index");
    lua_getfield(L, -2, "__newindex");
    return 2;
}

// Fills the table below the metatable on top of the stack. The conversions stay out of the way of `pairs`.
void SetEnumerators(LuaState& state, const ClassInfo& info) {
    lua_State* L = state.L;
    for (const auto& [name, value] : info.enumerators()) {
        lua_pushnumber(L, static_cast<double>(value));
        lua_setfield(L, -3, name);
    }
    lua_newtable(L);
    state.PushFunction<IntToEnum>({state, info.name() + ".IntToEnum", &info});
    lua_setfield(L, -2, "IntToEnum");
    state.PushFunction<EnumName>({state, info.name() + ".GetName", &info});
    lua_setfield(L, -2, "GetName");
    lua_setfield(L, -2, "__index");
}

void Publish(LuaState& state, const ClassInfo& info) {
    const LuaState::Scope scope(state);
    lua_State* L = scope.L;
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    const std::vector<std::string> path = Split(info.name(), '.');
    for (const std::string& segment : path) {
        PushText(L, segment);
        // Raw, because a table on the path may be a class table, and a plain look-up would run its
        // accessors and so realize a class that no script has used.
        lua_rawget(L, -2);
        if (lua_istable(L, -1)) continue;
        lua_pop(L, 1);
        &segment == &path.back() ? PushClassTable(state, info) : lua_newtable(L);
        PushText(L, segment);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
}

}  // namespace

void OpenClasses(LuaState& state) {
    lua_newtable(state.L);
    state.kept.classesByTable = state.Keep();
    state.Load(kAccessors, "bridge");
    state.PushFunction<BindMember>({state, "bind"});
    state.PushFunction<Realize>({state, "realize"});
    state.CallRaw(2, 3);
    // Keep takes the value on top, so the chunk's three results are kept in reverse order.
    state.kept.firstNewIndex = state.Keep();
    state.kept.firstIndex = state.Keep();
    state.kept.makeAccessors = state.Keep();
    state.PushFunction<DescribeClass>({state, "describe"});
    state.kept.describeClass = state.Keep();

    // By name, so that an outer class is there before those nested in it.
    std::vector<const ClassInfo*> classes = TypeRegistry::Instance().classes();
    // Were "A.B" published before "A", a plain table would already stand at "A", and Publish would
    // leave it there in place of the class table.
    std::ranges::sort(classes, {}, &ClassInfo::name);
    for (const ClassInfo* info : classes) {
        if (info->scriptVisible()) Publish(state, *info);
    }
}

void PushClassTable(LuaState& state, const ClassInfo& info) {
    if (const auto known = state.classTables.find(&info); known != state.classTables.end()) {
        return state.PushKept(known->second);
    }
    lua_State* L = state.L;
    lua_newtable(L);
    const int table = lua_gettop(L);
    lua_newtable(L);
    if (info.enumerators().empty()) {
        state.PushKept(state.kept.firstIndex);
        lua_setfield(L, -2, "__index");
        state.PushKept(state.kept.firstNewIndex);
        lua_setfield(L, -2, "__newindex");
    } else {
        SetEnumerators(state, info);
    }
    state.PushKept(state.kept.describeClass);
    lua_setfield(L, -2, "__tostring");
    lua_setmetatable(L, table);

    // Keyed by the table itself, so ClassAt knows a class table by identity, whatever fields a
    // script adds to it.
    state.PushKept(state.kept.classesByTable);
    lua_pushvalue(L, table);
    lua_pushlightuserdata(L, const_cast<ClassInfo*>(&info));
    lua_rawset(L, -3);
    lua_pop(L, 1);
    lua_pushvalue(L, table);
    state.classTables[&info] = state.Keep();
}

// Answers a cached reference, so `finalize` counts only in the first call for a class. The stack
// ends as it began: the class table is removed once the accessors have it, and Keep takes the
// metatable.
int MetatableOf(LuaState& state, const ClassInfo& info, bool finalize) {
    if (const auto known = state.metatables.find(&info); known != state.metatables.end()) return known->second;
    lua_State* L = state.L;
    PushClassTable(state, info);
    PushBoxMetatable(state, info.name(), finalize);
    SetAccessors(state, info, lua_gettop(L) - 1, false);
    lua_remove(L, -2);
    for (const char* name : kOperators) {
        auto methods = info.FindMethods(name, Script);
        if (methods.empty()) continue;
        // Operands arrive in the order in which the script wrote them, so in `2 * v` the number is
        // at index 1; CallMethod picks the overload that fits.
        Binding binding{state, info.name() + "." + name, &info, nullptr, std::move(methods)};
        const bool unary = name == std::string_view("__unm");
        unary ? state.PushFunction<CallUnary>(std::move(binding)) : state.PushFunction<CallMethod>(std::move(binding));
        lua_setfield(L, -2, name);
    }
    state.PushFunction<Describe>({state, info.name(), &info, nullptr, info.FindMethods("ToString", Script)});
    lua_setfield(L, -2, "__tostring");
    return state.metatables[&info] = state.Keep();
}

// `index` must be absolute, since the kept table is pushed before it is used. A value that is not
// a key there gives nil, which lua_touserdata turns into null.
const ClassInfo* ClassAt(LuaState& state, int index) {
    state.PushKept(state.kept.classesByTable);
    lua_pushvalue(state.L, index);
    lua_rawget(state.L, -2);
    const auto* info = static_cast<const ClassInfo*>(lua_touserdata(state.L, -1));
    lua_pop(state.L, 2);
    return info;
}

}  // namespace kavrix
