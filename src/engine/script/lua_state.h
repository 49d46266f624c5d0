// The inside of a LuaMachine, shared with every reference into it. Only the bridge's own source files include this.
#pragma once

#include <array>
#include <deque>
#include <lua.hpp>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/reflect/class_info.h"
#include "engine/script/lua_machine.h"

namespace kavrix {

// What the short road for a method that takes only numbers and flags needs, gathered in one place.
struct ScalarCall {
    enum class Kind : std::uint8_t { None, Flag, Signed, Unsigned, Float, Double };
    static constexpr size_t kMostParameters = 7;

    void (*invoke)(const void* target, void* const* arguments, void* result) = nullptr;
    const void* target = nullptr;
    void (*setSelf)(void* reference, Object* object) = nullptr;
    const ClassInfo* self = nullptr;
    int count = 0;  // of the parameters after self
    std::array<Kind, kMostParameters> parameters{};
    Kind result = Kind::None;
};

// What a native function that Lua calls knows of itself.
struct Binding {
    LuaState& state;
    std::string name;  // "Class.member", for errors
    const ClassInfo* owner = nullptr;
    const MemberInfo* member = nullptr;
    std::vector<const MethodInfo*> methods = {};
    const ClassInfo* lastSelf = nullptr;  // the class last seen to be good for the method
    ScalarCall scalars = {};
};

// An error whose text is complete; any other exception gets the binding's name put before its text.
class BindingError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class LuaState : public std::enable_shared_from_this<LuaState> {
public:
    // One entry from native code. It restores the stack, and finishes a close that had to wait for it.
    class Scope {
    public:
        explicit Scope(LuaState& state) : L(state.L), top(lua_gettop(L)), _state(state) { ++state._depth; }
        Scope(const Scope&) = delete;
        ~Scope() {
            lua_settop(L, top);
            if (--_state._depth == 0 && _state._closed) _state.Free();
        }

        lua_State* const L;
        const int top;

    private:
        LuaState& _state;
    };

    LuaState();
    ~LuaState();

    void Close();
    bool closed() const { return _closed; }

    // Calls the function on top of the stack, and leaves the stack for a Scope to restore.
    Results CallTop(std::span<const Argument> arguments);
    // The same for a function at `function`, the top, with the error handler pushed already at `handler`.
    Results Call(int handler, int function, std::span<const Argument> arguments);
    // Calls the function below `count` arguments and leaves `results` values in their place.
    void CallRaw(int count, int results);
    // Compiles a chunk onto the stack.
    void Load(std::string_view source, std::string_view chunkName);
    // Pushes `container[key]` for the container on top of the stack; nil when that cannot be indexed.
    // `type` is the container's, and the answer the field's.
    int PushField(int type, std::string_view key);

    // Pushes the function through which native code calls `name` of the table at the dotted global path `table` with
    // `count` arguments (see lua_machine.cpp). There is one for each path and count, found again by where the caller
    // keeps the names' texts, which are compared, so that a call by name neither walks nor hashes its names.
    void PushPathCall(std::string_view table, std::string_view name, int count);
    // Calls the function that PushPathCall pushed at `function`, the top, with the error handler at `handler`. Nothing,
    // and `found` false, when the path led to no function.
    Results CallPath(int handler, int function, std::span<const Argument> arguments, bool& found);

    // Pops the top value into the registry.
    int Keep() { return luaL_ref(L, LUA_REGISTRYINDEX); }
    void PushKept(int reference) { lua_rawgeti(L, LUA_REGISTRYINDEX, reference); }
    ScriptRef MakeReference(int index);
    // Nil for a reference into another machine.
    void PushReference(const ScriptObject* reference);

    // Pushes a Lua function that runs `Body`, which works on `L`, answers its number of results and may throw.
    template <int (*Body)(Binding&)>
    void PushFunction(Binding binding) {
        lua_pushlightuserdata(L, &_bindings.emplace_back(std::move(binding)));
        lua_pushcclosure(L, Enter<Body>, 1);
    }

    // The thread that is running: the one whose stack the bridge works on.
    lua_State* L;

    // Registry references to the bridge's own tables and functions.
    struct Kept {
        int traceback, index, newIndex, boxInteger, unboxInteger;
        int objects, containers, classesByTable, makeAccessors, firstIndex, firstNewIndex, describeClass;
        int listMetatable, mapMetatable, functionMetatable, sentinelMetatable;
        int scalarCalls, makePathCall;
        const void* missing;  // what a path call answers when it finds no function
    } kept{};
    // The size of the array of `kept.objects`.
    std::uint32_t objectSlots = 0;
    // By object slot, the owners that keep shared objects alive while the machine has boxes of them. Once in every
    // collection cycle, the owners of the boxes that the cycle took are let go.
    struct Pin {
        std::uint32_t generation = 0;
        std::shared_ptr<void> owner;
    };
    std::vector<Pin> pins;
    std::unordered_map<const ClassInfo*, int> classTables;
    std::unordered_map<const ClassInfo*, int> metatables;
    // New objects tend to come in runs of one class, such as packets.
    struct {
        const std::type_info* type = nullptr;
        const ClassInfo* info = nullptr;
        int metatable = 0;
    } lastPushed;

    LuaMachine::Loader loader;
    Handle<Behaviour> routineHost;
    std::unordered_set<size_t> reportedMissing;
    int referenceCount = 0;

private:
    // Every call from a script into native code comes through here; a line of its own keeps its speed from depending
    // on where the linker happens to put it.
    template <int (*Body)(Binding&)>
    [[gnu::aligned(64)]] static int Enter(lua_State* thread) {
        Binding& binding = *static_cast<Binding*>(lua_touserdata(thread, lua_upvalueindex(1)));
        struct Running {
            ~Running() { current = outer; }
            lua_State*& current;
            lua_State* outer;
        } const running{binding.state.L, std::exchange(binding.state.L, thread)};
        try {
            return Body(binding);
        } catch (const std::exception& error) {
            PushError(binding, error);
        }
        return lua_error(thread);
    }
    static void PushError(Binding& binding, const std::exception& error);

    void Protected(int count, int results, int handler);
    void Free();
    void PushArguments(std::span<const Argument> arguments);
    Results ResultsFrom(int function);
    // Pops the top value into the registry under `reference`, or under a new one when it is LUA_NOREF.
    void KeepIn(int& reference);

    lua_State* _main;
    int _depth = 0;
    bool _closed = false;
    std::shared_ptr<LuaState> _keptUntilUnwound;
    std::deque<Binding> _bindings;

    struct PathCall {
        const char* table = nullptr;  // where the caller keeps the texts
        const char* name = nullptr;
        int count = 0;
        std::string_view tableText, nameText;  // the Lua strings' own, which the registry keeps
        int call = LUA_NOREF, tableString = LUA_NOREF, nameString = LUA_NOREF;
    };
    // Enough that the paths of a busy frame seldom meet in one entry.
    static constexpr int kPathCallBits = 8;
    std::array<PathCall, 1 << kPathCallBits> _pathCalls;
};

inline std::string_view TextAt(lua_State* L, int index) {
    size_t size = 0;
    const char* text = lua_tolstring(L, index, &size);
    return {text, size};
}

inline void PushText(lua_State* L, std::string_view text) {
    lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
}

}  // namespace kavrix
