/*
 * Times calls between C++ and Lua in both directions, through the client's own binding and through
 * one written by hand on the plain Lua C API. Both sides load the same script and use the same
 * class, so a ratio shows the cost of the binding alone. One workload enters Lua once and calls
 * back into C++ a thousand times; the other enters Lua a thousand times. After the ratios, the
 * same two workloads run again for their allocations and the growth of the Lua heap.
 */
#include <lua.hpp>

#include "app/lua/lua_manager.h"
#include "app/lua/util.h"
#include "engine/engine.h"
#include "engine/reflect/type.h"
#include "support/bench.h"

namespace kavrix {
namespace {

constexpr int kCalls = 1000;
constexpr const char* kScript = R"(
    Loop = {}
    function Loop.Run(counter, calls)
        for i = 1, calls do counter:Add(i, 0.5) end
    end
    function Loop.Step(self, seconds) return 1 end
    self = {}
)";

struct Counter : Object {
    // Adds to a running total, so no call can be dropped as having no effect: one Loop.Run of
    // 1,000 calls adds 500,500 * 0.5 = 250,250.
    double Add(int amount, float weight) { return total += static_cast<float>(amount) * weight; }
    static void Describe(Type<Counter>& type) { type.Method("Add", &Counter::Add); }
    double total = 0;
};

// The same script and class, bound by hand.
class HandWritten {
public:
    HandWritten() {
        luaL_openlibs(L);
        if (luaL_dostring(L, kScript)) throw std::runtime_error(lua_tostring(L, -1));
        *static_cast<Counter**>(lua_newuserdata(L, sizeof(Counter*))) = &_counter;
        luaL_newmetatable(L, "Counter");
        lua_newtable(L);
        lua_pushcfunction(L, Add);
        lua_setfield(L, -2, "Add");
        // Pops the method table into the metatable, which the next call pops in turn, so the
        // userdata is on top for luaL_ref.
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
        _counterReference = luaL_ref(L, LUA_REGISTRYINDEX);
        lua_getglobal(L, "self");
        _selfReference = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    ~HandWritten() { lua_close(L); }

    void Run() { Call("Run", _counterReference, kCalls); }
    double Step() { return Call("Step", _selfReference, 0.016); }

private:
    static int Add(lua_State* L) {
        Counter& counter = **static_cast<Counter**>(luaL_checkudata(L, 1, "Counter"));
        lua_pushnumber(
            L, counter.Add(static_cast<int>(luaL_checkinteger(L, 2)), static_cast<float>(luaL_checknumber(L, 3))));
        return 1;
    }

    double Call(const char* function, int reference, double number) {
        lua_getglobal(L, "Loop");
        lua_getfield(L, -1, function);
        lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
        lua_pushnumber(L, number);
        // The call replaces the function and its two arguments with one result above the Loop
        // table, hence the two values popped below.
        if (lua_pcall(L, 2, 1, 0)) throw std::runtime_error(lua_tostring(L, -1));
        const double result = lua_tonumber(L, -1);
        lua_pop(L, 2);
        return result;
    }

    lua_State* L = luaL_newstate();
    Counter _counter;
    int _counterReference;
    int _selfReference;
};

const bench::Case kLuaCalls("app/lua calls", [](bench::Report& report) {
    const Engine engine;
    TypeRegistry::Instance().Add<Counter>("Counter");
    LuaMachine& machine = *GameObject::Create().AddComponent<LuaManager>().machine();
    machine.DoString(kScript);
    const auto counter = std::make_shared<Counter>();
    const Value self = machine.GetGlobal("self");
    HandWritten reference;

    const auto boundCalls = [&] { Util::CallMethod("Loop", "Run", counter, kCalls); };
    const auto scriptCalls = [&] {
        for (int i = 0; i < kCalls; ++i) bench::Keep(Util::CallMethod("Loop", "Step", self, 0.016f));
    };
    report.Ratio("bound method call from Lua", 1.35, boundCalls, [&] { reference.Run(); });
    report.Ratio("Util.CallMethod", 1.8, scriptCalls, [&] {
        for (int i = 0; i < kCalls; ++i) bench::Keep(reference.Step());
    });

    // Read after the ratios, so that what the first calls set up is not counted as growth.
    const size_t heap = machine.heapBytes();
    report.Figure("allocations of 1,000 bound calls", static_cast<double>(bench::CountAllocations(boundCalls)), 0);
    report.Figure("allocations of 1,000 Util.CallMethod", static_cast<double>(bench::CountAllocations(scriptCalls)), 0);
    report.Figure("Lua heap growth of both", static_cast<double>(machine.heapBytes()) - static_cast<double>(heap), 0,
                  "bytes");
});

}  // namespace
}  // namespace kavrix
