/*
 * Runs a Lua file as a coroutine inside a windowless engine. RunScript reads the file, builds the
 * engine and a host object with the Lua machine, and has kRunner turn the source into a step
 * function. Each call of that function resumes the coroutine once, and one engine tick follows
 * while it is still alive.
 */
#include "script/script_driver.h"

#include <thread>

#include "app/lua/lua_manager.h"
#include "app/shell/game_types.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/engine.h"
#include "engine/reflect/type.h"
#include "engine/script/lua_looper.h"

namespace kavrix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Reached as (source, path, arguments); answers the function that runs the file to its next yield.
constexpr std::string_view kRunner = R"lua(
return function(source, path, arguments)
    arg = arguments:ToTable()
    arg[0] = path
    function print(...)
        local parts = {...}
        for i = 1, select("#", ...) do parts[i] = tostring(parts[i]) end
        io.write(table.concat(parts, "\t"), "\n")
        io.flush()
    end

    local chunk, problem = load(source, "@" .. path, "t")
    if not chunk then error(problem, 0) end
    local thread = coroutine.create(function() chunk(unpack(arg)) end)
    return function()
        local ok, failure = coroutine.resume(thread)
        if not ok then error(debug.traceback(thread, tostring(failure)), 0) end
        return coroutine.status(thread) ~= "dead"
    end
end
)lua";

LuaMachine::Loader FilesIn(fs::path folder) {
    return [folder = std::move(folder)](std::string_view name) {
        // The suffix goes before the dots are replaced: "ui.window" and "ui.window.lua" both lead
        // to ui/window.lua.
        return ReadFileText(folder / (Replace(WithoutSuffix(name, ".lua"), ".", "/") + ".lua"));
    };
}

}  // namespace

void RunScript(const fs::path& file, const std::vector<std::string>& arguments) {
    const auto source = ReadFileText(file);
    if (!source) throw std::runtime_error("cannot read " + file.string());

    Engine engine;
    RegisterGameTypes(TypeRegistry::Instance());
    // Absolute, so that a later change of the working directory does not move the modules.
    PerRun<LuaScriptSource>().GetLuaScript = FilesIn(fs::absolute(file).parent_path());
    GameObject& host = GameObject::Create("Script");
    DontDestroyOnLoad(host);
    const auto machine = host.AddComponent<LuaManager>().machine();
    host.AddComponent<LuaLooper>().SetMachine(machine);

    const ScriptRef start = machine->DoString(kRunner, "driver")[0].script();
    const ScriptRef step = start.Call(WithoutByteOrderMark(*source), file.string(), arguments)[0].script();
    // A file that never yields answers false at its first step, and the loop ends without a tick.
    // A quit is noticed right after the step that asked for it.
    while (step.Call()[0].ToBool() && !Application::quitRequested()) {
        std::this_thread::sleep_for(1ms);
        engine.Tick();
    }
}

}  // namespace kavrix
