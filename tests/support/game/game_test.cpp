/*
 * Keeps the Lua machine in a host object of the running engine, so lua() looks the host up on each
 * call and makes another once it is gone.
 */
#include "support/game/game_test.h"

#include "app/lua/lua_manager.h"
#include "app/shell/game_types.h"
#include "engine/reflect/type.h"
#include "engine/script/lua_looper.h"

namespace kavrix::test {

GameTest::GameTest() { RegisterGameTypes(TypeRegistry::Instance()); }

LuaMachine& GameTest::lua() {
    const Handle<LuaManager> host = LuaManager::Current();
    if (!host || !host->machine()) RestartLua();
    return *LuaManager::Current()->machine();
}

void GameTest::RestartLua() {
    DestroyImmediate(GameObject::Find("/Test Lua host"));
    GameObject& host = GameObject::Create("Test Lua host");
    // Keeps the host, and with it the scripts' state, through scene changes.
    DontDestroyOnLoad(host);
    const auto machine = host.AddComponent<LuaManager>().machine();
    host.AddComponent<LuaLooper>().SetMachine(machine);
}

}  // namespace kavrix::test
