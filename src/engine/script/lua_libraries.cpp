/*
 * Prepares a Lua state for scripts. OpenLibraries registers the linked native modules, then runs
 * two embedded scripts once each, handing them native functions as arguments. The first routes
 * `require`, `loadfile` and `dofile` through LoadChunk, and so through the host's loader; the
 * second defines `print`, the coroutine helpers and the three beats. A coroutine that a script
 * starts comes back to native code as a step function, which Drive calls again after each wait
 * until it answers nil.
 */
#include "engine/script/lua_libraries.h"

#include "engine/base/engine_log.h"
#include "engine/base/text.h"
#include "engine/scene/behaviour.h"
#include "engine/script/lua_state.h"

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_lpeg(lua_State* L);
int luaopen_socket_core(lua_State* L);
}

namespace kavrix {
namespace {

constexpr luaL_Reg kNativeLibraries[] = {{"cjson", luaopen_cjson},
                                         {"cjson.safe", luaopen_cjson_safe},
                                         {"lpeg", luaopen_lpeg},
                                         {"socket.core", luaopen_socket_core}};

// Reached as (loadChunk, optionalModules).
constexpr std::string_view kModules = R"lua(
local loadChunk, optionalModules = ...

-- Scripts come from the host's loader, never from files.
package.loaders = {
    package.loaders[1],
    function(module)
        return loadChunk((module:gsub("%.", "/"))) or "\n\tno script for '" .. module .. "' in the content"
    end,
}
function loadfile(name)
    local ok, chunk = pcall(loadChunk, name)
    if ok and chunk then return chunk end
    return nil, chunk or "cannot open " .. tostring(name)
end
function dofile(name) return assert(loadfile(name))() end

for module, file in optionalModules:gmatch("([^=,]+)=([^,]*)") do
    if file:find("NOTFOUND$") then
        table.insert(package.loaders, function(wanted)
            if wanted == module then return "\n\tthe native module '" .. module .. "' is not included in this build" end
        end)
    else
        package.preload[module] = package.loadlib(file, "luaopen_" .. module:gsub("%.", "_"))
    end
end
)lua";

// Reached as (log, logError, schedule).
constexpr std::string_view kFrames = R"lua(
local log, logError, schedule = ...
local create, resume, status, yield = coroutine.create, coroutine.resume, coroutine.status, coroutine.yield

function print(...)
    local parts = {...}
    for i = 1, select("#", ...) do parts[i] = tostring(parts[i]) end
    log(table.concat(parts, "\t"))
end

-- A started coroutine yields the seconds to wait; anything else waits one frame.
local stopped = setmetatable({}, {__mode = "k"})
function coroutine.start(body, ...)
    local thread, arguments, count = create(body), {...}, select("#", ...)
    schedule(function()
        if stopped[thread] then return end
        local ok, wait = resume(thread, unpack(arguments, 1, count))
        count = 0
        if not ok then error(debug.traceback(thread, tostring(wait)), 0) end
        if status(thread) ~= "dead" then return tonumber(wait) or 0 end
    end)
    return thread
end
function coroutine.stop(thread) stopped[thread] = true end
function coroutine.wait(seconds) yield(seconds) end
function coroutine.step(frames)
    for _ = 1, frames or 1 do yield() end
end

-- The list is replaced, never changed, so a listener may add and remove while it is walked.
local function beat()
    local listeners = {}
    local function without(listener, target)
        local kept = {}
        for _, entry in ipairs(listeners) do
            entry.removed = entry.listener == listener and entry.target == target
            if not entry.removed then kept[#kept + 1] = entry end
        end
        return kept
    end
    return {
        Add = function(_, listener, target)
            listeners = without(listener, target)
            listeners[#listeners + 1] = {listener = listener, target = target}
        end,
        Remove = function(_, listener, target) listeners = without(listener, target) end,
        Raise = function()
            for _, entry in ipairs(listeners) do
                if not entry.removed then
                    local ok, problem = xpcall(entry.listener, debug.traceback, entry.target)
                    if not ok then logError(tostring(problem)) end
                end
            end
        end,
    }
end
UpdateBeat, LateUpdateBeat, FixedUpdateBeat = beat(), beat(), beat()
)lua";

// Zero results read as nil in the embedded script, which then words its own message. A chunk that
// does not compile raises an error instead: `loadfile` catches it with pcall, `require` lets it
// through.
int LoadChunkForScript(Binding& binding) { return LoadChunk(binding.state, TextAt(binding.state.L, 1)) ? 1 : 0; }

// Taken by value, `step` belongs to the routine's frame across its waits. It answers 0.5 after
// `coroutine.wait(0.5)`, 0 after a bare yield, and nothing once its thread has ended or been
// stopped, which ends the loop.
Routine Drive(ScriptRef step) {
    while (true) {
        const Value seconds = step.Call()[0];
        if (seconds.IsNil()) break;
        co_await WaitForSeconds(static_cast<float>(seconds.ToNumber()));
    }
}

// The registry's `_LOADED` is the table that scripts see as package.loaded, so `require("cjson")`
// returns the module without asking a loader.
void OpenNativeLibraries(LuaState& state) {
    const LuaState::Scope scope(state);
    lua_getfield(scope.L, LUA_REGISTRYINDEX, "_LOADED");
    for (const auto& [name, open] : kNativeLibraries) {
        lua_pushcfunction(scope.L, open);
        state.CallRaw(0, 1);
        lua_setfield(scope.L, -2, name);
    }
}

}  // namespace

bool LoadChunk(LuaState& state, std::string_view name) {
    // Called through a copy, the loader may replace or clear `state.loader` while it runs. No
    // loader counts as no script, but an empty text is a script and compiles to a chunk that does
    // nothing.
    const std::optional<std::string> source = state.loader ? LuaMachine::Loader(state.loader)(name) : std::nullopt;
    if (source) state.Load(WithoutByteOrderMark(*source), name);
    return source.has_value();
}

void OpenLibraries(LuaState& state) {
    const LuaState::Scope scope(state);
    OpenNativeLibraries(state);

    state.Load(kModules, "bridge");
    state.PushFunction<LoadChunkForScript>({state, "load"});
    // In a list such as `a.b=ab.so,c=c-NOTFOUND`, `a.b` is preloaded from the entry point
    // `luaopen_a_b`, while requiring `c` reports that this build lacks it.
    lua_pushstring(scope.L, KAVRIX_OPTIONAL_LUA_MODULES);
    state.CallRaw(2, 0);

    using Log = std::function<void(std::string_view)>;
    // A failing listener's traceback arrives here as text, so the beat can go on to its next
    // listener.
    const Log logError = [](std::string_view text) {
        EngineLog::Exception(ScriptError(std::string(text)), "frame event");
    };
    const std::function<void(ScriptRef)> schedule = [&state](ScriptRef step) {
        // Tested at each start, since the machine opens its libraries before a host can be set.
        if (!state.routineHost) throw std::logic_error("this machine has no host for routines");
        state.routineHost->StartCoroutine(Drive(std::move(step)));
    };
    state.Load(kFrames, "bridge");
    // The order has to match `log, logError, schedule` in the script. What CallTop leaves on the
    // stack is cleared by `scope`.
    WithArguments([&](std::span<const Argument> all) { state.CallTop(all); }, Log(EngineLog::Info), logError, schedule);
}

}  // namespace kavrix
