#include "engine/script/lua_machine.h"

#include <algorithm>

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/scene/behaviour.h"
#include "engine/script/lua_calls.h"
#include "engine/script/lua_classes.h"
#include "engine/script/lua_containers.h"
#include "engine/script/lua_libraries.h"
#include "engine/script/lua_userdata.h"
#include "engine/script/lua_values.h"

namespace kavrix {
namespace {

// A value on top of the stack, from which dotted paths are walked. What is passed on the way stays below.
struct Walk {
    Walk(LuaState& state, int top) : state(state), top(top + 1) { lua_pushvalue(state.L, LUA_GLOBALSINDEX); }

    Walk& Down(std::string_view path) {
        for (; !path.empty(); ++top) {
            const size_t length = std::ranges::find(path, '.') - path.begin();
            type = state.PushField(type, path.substr(0, length));
            path.remove_prefix(std::min(length + 1, path.size()));
        }
        return *this;
    }

    LuaState& state;
    int top;
    int type = LUA_TTABLE;
};

// (table, name, count, segment...) gives the function by which native code calls `name` of `table` with `count`
// arguments. It takes the globals and the arguments, looks the segments up one after the other as Walk does, and calls
// the function that it finds, or answers `missing` alone. The look-up is made anew on each call, in Lua, where the
// compiler sees the keys as constants; it compiles no function that takes a variable number of arguments.
constexpr std::string_view kPathCalls = R"lua(
local load, type, format, concat, select, setmetatable = load, type, string.format, table.concat, select, setmetatable
local missing = {}
-- By path and count, for as long as native code keeps the function.
local made = setmetatable({}, {__mode = "v"})

local function make(table, name, count, ...)
    local key = format("%d %s%s %d", #table, table, name, count)
    local call = made[key]
    if call then return call end
    local steps, arguments = {}, {}
    for i = 1, select("#", ...) do
        steps[i] = format("if type(c) ~= 'table' and type(c) ~= 'userdata' then return missing end c = c[%q]",
                          (select(i, ...)))
    end
    for i = 1, count do arguments[i] = "a" .. i end
    local list = concat(arguments, ", ")
    call = load(format([[
        local type, missing = ...
        return function(c%s%s)
            %s
            if type(c) ~= "function" then return missing end
            return c(%s)
        end]], count > 0 and ", " or "", list, concat(steps, "\n"), list), "=bridge")(type, missing)
    made[key] = call
    return call
end
return make, missing
)lua";

// Calls with more arguments walk their paths from here.
constexpr size_t kMostPathArguments = 16;

void OpenPathCalls(LuaState& state) {
    state.Load(kPathCalls, "bridge");
    state.CallRaw(0, 2);
    state.kept.missing = lua_topointer(state.L, -1);
    lua_pop(state.L, 1);  // the bridge's function keeps it
    state.kept.makePathCall = state.Keep();
}

// Once for each name: an optional per-frame hook would otherwise fill the log.
void ReportMissing(LuaState& state, std::string_view table, std::string_view name) {
    const std::hash<std::string_view> hash;
    if (!state.reportedMissing.insert(hash(table) * 31 + hash(name)).second) return;
    EngineLog::Warning(Format("Lua function {0}{1}{2} does not exist", table, table.empty() ? "" : ".", name));
}

// Each leaves the stack for a Scope to restore.
Results CallByPath(LuaState& state, int handler, std::string_view table, std::string_view name,
                   std::span<const Argument> arguments) {
    state.PushPathCall(table, name, static_cast<int>(arguments.size()));
    bool found = true;
    Results results = state.CallPath(handler, handler + 1, arguments, found);
    if (!found) ReportMissing(state, table, name);
    return results;
}

Results CallByWalk(LuaState& state, int handler, std::string_view table, std::string_view name,
                   std::span<const Argument> arguments) {
    const Walk found = Walk(state, handler).Down(table).Down(name);
    if (found.type == LUA_TFUNCTION) return state.Call(handler, found.top, arguments);
    ReportMissing(state, table, name);
    return {};
}

}  // namespace

// A script may destroy this object, so none of these functions touches it after entering Lua.

LuaMachine::LuaMachine() : _state(std::make_shared<LuaState>()) {
    OpenUserdata(*_state);
    OpenContainers(*_state);
    OpenCalls(*_state);
    OpenPathCalls(*_state);
    OpenClasses(*_state);
    OpenLibraries(*_state);
}

LuaMachine::~LuaMachine() { Close(); }

void LuaMachine::SetLoader(Loader loader) { _state->loader = std::move(loader); }

void LuaMachine::SetRoutineHost(Behaviour& host) { _state->routineHost = host; }

Results LuaMachine::DoFile(std::string_view name) {
    if (closed()) return {};
    LuaState& state = *_state;
    const LuaState::Scope scope(state);
    if (!LoadChunk(state, name)) throw ScriptError(Format("cannot open {0}: no such script", name));
    return state.CallTop({});
}

Results LuaMachine::DoString(std::string_view source, std::string_view chunkName) {
    if (closed()) return {};
    LuaState& state = *_state;
    const LuaState::Scope scope(state);
    state.Load(source, chunkName);
    return state.CallTop({});
}

Results LuaMachine::Call(std::string_view table, std::string_view name, std::span<const Argument> arguments) {
    if (closed()) return {};
    LuaState& state = *_state;
    const LuaState::Scope scope(state);
    state.PushKept(state.kept.traceback);
    const auto call = arguments.size() <= kMostPathArguments ? CallByPath : CallByWalk;
    return call(state, scope.top + 1, table, name, arguments);
}

Value LuaMachine::GetGlobal(std::string_view path) {
    if (closed()) return {};
    LuaState& state = *_state;
    const LuaState::Scope scope(state);
    return ReadValue(state, Walk(state, scope.top).Down(path).top);
}

void LuaMachine::SetGlobal(std::string_view name, const Value& value) {
    if (closed()) return;
    const LuaState::Scope scope(*_state);
    PushText(scope.L, name);
    PushValue(*_state, value);
    lua_rawset(scope.L, LUA_GLOBALSINDEX);
}

void LuaMachine::RaiseBeat(std::string_view beat) { Call(beat, "Raise"); }

void LuaMachine::CollectGarbage() { DoString("collectgarbage()"); }

size_t LuaMachine::heapBytes() const {
    return closed() ? 0 : size_t{1024} * lua_gc(_state->L, LUA_GCCOUNT, 0) + lua_gc(_state->L, LUA_GCCOUNTB, 0);
}

int LuaMachine::referenceCount() const { return _state->referenceCount; }

void LuaMachine::Close() { _state->Close(); }

bool LuaMachine::closed() const { return _state->closed(); }

}  // namespace kavrix
