// Hosts the run's one Lua machine. The engine hub adds it to its own object, and replaces it when the scripts restart.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/script/lua_machine.h"

namespace kavrix {

class LuaLooper;

// Where scripts come from; the shell points it at the resource manager. The name is what Util::LuaPathBundle gives.
struct LuaScriptSource {
    LuaMachine::Loader GetLuaScript;
};

class LuaManager : public Behaviour {
public:
    // The host that Util::CallMethod reaches: the last one created, for as long as it exists.
    static Handle<LuaManager> Current();

    // Runs "Main.lua" and its function "Main", then starts the frame events.
    void InitStart();
    void DoFile(std::string_view name);
    Results CallFunction(std::string_view funcName, std::span<const Argument> args);
    Results CallFunction(std::string_view tableName, std::string_view funcName, std::span<const Argument> args);
    void LuaGC();
    void Close();

    // Null once closed.
    const std::shared_ptr<LuaMachine>& machine() const { return lua; }

    static void Describe(Type<LuaManager>& type);

private:
    void Awake() override;
    void OnDestroy() override { Close(); }
    void StartMain();
    void StartLooper();

    std::shared_ptr<LuaMachine> lua;
    Handle<LuaLooper> loop;
};

}  // namespace kavrix
