#include "engine/script/lua_machine.h"

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/scene/behaviour.h"
#include "engine/script/lua_classes.h"
#include "engine/script/lua_containers.h"
#include "engine/script/lua_libraries.h"
#include "engine/script/lua_userdata.h"
#include "engine/script/lua_values.h"

namespace kavrix {
namespace {

// Goes down from the value on top of the stack, leaving what it finds on top.
void Descend(LuaState& state, std::string_view path) {
    while (!path.empty()) {
        const size_t length = std::ranges::find(path, '.') - path.begin();
        state.PushField(path.substr(0, length));
        path.remove_prefix(std::min(length + 1, path.size()));
    }
}

// Once for each name: an optional per-frame hook would otherwise fill the log.
void ReportMissing(LuaState& state, std::string_view table, std::string_view name) {
    const std::hash<std::string_view> hash;
    if (!state.reportedMissing.insert(hash(table) * 31 + hash(name)).second) return;
    EngineLog::Warning(Format("Lua function {0}{1}{2} does not exist", table, table.empty() ? "" : ".", name));
}

}  // namespace

// A script may destroy this object, so none of these functions touches it after entering Lua.

LuaMachine::LuaMachine() : _state(std::make_shared<LuaState>()) {
    OpenUserdata(*_state);
    OpenContainers(*_state);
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
    lua_pushvalue(scope.L, LUA_GLOBALSINDEX);
    Descend(state, table);
    Descend(state, name);
    if (lua_isfunction(scope.L, -1)) return state.CallTop(arguments);
    ReportMissing(state, table, name);
    return {};
}

Value LuaMachine::GetGlobal(std::string_view path) {
    if (closed()) return {};
    LuaState& state = *_state;
    const LuaState::Scope scope(state);
    lua_pushvalue(scope.L, LUA_GLOBALSINDEX);
    Descend(state, path);
    return ReadValue(state, -1);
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
