/*
 * Owns a Lua machine and passes calls on to it. Awake creates the machine with its script loader,
 * InitStart runs the main script and then adds the looper that shares the machine, and Close lets
 * go of both. The forwarding calls test for the machine, so that without one they do nothing or
 * return empty results.
 */
#include "app/lua/lua_manager.h"

#include "app/lua/util.h"
#include "engine/reflect/type.h"
#include "engine/script/lua_looper.h"

namespace kavrix {
namespace {

struct CurrentHost {
    Handle<LuaManager> host;
};

}  // namespace

Handle<LuaManager> LuaManager::Current() { return PerRun<CurrentHost>().host; }

void LuaManager::Awake() {
    PerRun<CurrentHost>().host = this;
    lua = std::make_shared<LuaMachine>();
    lua->SetRoutineHost(*this);
    lua->SetLoader([](std::string_view name) {
        // The source is looked up at each load, so it may be set after Awake. Without one the
        // loader returns no script.
        const auto& source = PerRun<LuaScriptSource>().GetLuaScript;
        return source ? source(Util::LuaPathBundle(name)) : std::nullopt;
    });
}

void LuaManager::InitStart() {
    StartMain();
    StartLooper();
}

void LuaManager::StartMain() {
    // The script runs first, because the function called next comes from it.
    DoFile("Main.lua");
    CallFunction("Main", {});
}

void LuaManager::StartLooper() {
    // A repeated start must not put a second looper on the same machine.
    if (!lua || loop) return;
    loop = gameObject().AddComponent<LuaLooper>();
    loop->SetMachine(lua);
}

void LuaManager::DoFile(std::string_view name) {
    if (lua) lua->DoFile(name);
}

Results LuaManager::CallFunction(std::string_view funcName, std::span<const Argument> args) {
    return CallFunction({}, funcName, args);
}

Results LuaManager::CallFunction(std::string_view tableName, std::string_view funcName,
                                 std::span<const Argument> args) {
    return lua ? lua->Call(tableName, funcName, args) : Results();
}

void LuaManager::LuaGC() {
    if (lua) lua->CollectGarbage();
}

void LuaManager::Close() {
    Destroy(std::exchange(loop, nullptr));
    // The member is emptied before the machine closes, so calls that arrive meanwhile find none,
    // and the Close from OnDestroy does not close it twice.
    if (const auto closing = std::exchange(lua, nullptr)) closing->Close();
}

void LuaManager::Describe(Type<LuaManager>& type) {
    using Values = std::vector<Value>;
    type.Extends<Behaviour>()
        .Method("InitStart", &LuaManager::InitStart)
        .Method("DoFile", &LuaManager::DoFile)
        .Method("LuaGC", &LuaManager::LuaGC)
        .Method("Close", &LuaManager::Close);
    // The lambdas choose between the overloads and turn the reflected list of values into the span
    // that they take.
    type.Method("CallFunction", [](LuaManager& self, std::string_view funcName,
                                   const Values& args) { return self.CallFunction(funcName, Spread(args)).ToList(); })
        .Defaults(nullptr);
    type.Method("CallFunction",
                [](LuaManager& self, std::string_view tableName, std::string_view funcName, const Values& args) {
                    return self.CallFunction(tableName, funcName, Spread(args)).ToList();
                })
        .Defaults(nullptr);
}

}  // namespace kavrix
