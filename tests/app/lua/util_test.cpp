/*
 * Checks how C++ calls Lua functions by name and how their results convert, then how LuaManager
 * starts and closes. The cases share global tables such as M, written in Lua and called through
 * Util. A call that finds no host, table or function answers empty results, while an error raised
 * inside a function comes out as ScriptError.
 */
#include "app/lua/util.h"

#include "app/lua/lua_manager.h"
#include "engine/reflect/type.h"
#include "support/game/game_test.h"

namespace kavrix::test {
namespace {

using LuaHost = GameTest;

TEST_F(LuaHost, CallsAnswerNothingUnlessAFunctionReturnsSomething) {
    EXPECT_FALSE(Util::CallMethod("M", "Sum", 1, 2)) << "there is no host yet";
    // Sum is reachable only through __index, so the lookup has to honour metatables. Bad is Lua's
    // own error function, which raises its argument.
    Lua("M = setmetatable({Quiet = function() end, Bad = error}, {__index = {Sum = function(a, b) return a + b, 'x' "
        "end}})");
    const Results results = Util::CallMethod2("M", "Sum", 1, 2.5);
    // The sum is 3.5 and becomes 4, while 2.5 becomes 2 in the conversion test below: halves go to
    // the even neighbour.
    EXPECT_EQ(Util::Int(results[0]), 4);
    EXPECT_EQ(results[1].text(), "x");
    EXPECT_FALSE(Util::CallMethod("M", "Quiet"));
    EXPECT_FALSE(Util::CallMethod("M", "Absent"));
    EXPECT_FALSE(Util::CallMethod("No.Such", "Sum"));
    EXPECT_THROW(Util::CallMethod("M", "Bad", "oops"), ScriptError);

    Lua("function M.Sum() return 0 end");
    EXPECT_EQ(Util::Int(Util::CallMethod("M", "Sum")[0]), 0) << "functions are looked up on each call";
    LuaManager::Current()->Close();
    EXPECT_FALSE(Util::CallMethod("M", "Sum"));
}

TEST_F(LuaHost, ANameIsFoundByItsTextWhereverTheCallerKeepsIt) {
    Lua("M = {Count = function(...) return select('#', ...) end, Two = function() return 2 end}");
    std::string name = "Count";
    EXPECT_EQ(Util::Int(Util::CallMethod("M", name)[0]), 0);
    // The shorter text fits the string's buffer, so the address stays the same; a lookup
    // remembered by address would still call Count.
    name.assign("Two");
    EXPECT_EQ(Util::Int(Util::CallMethod("M", name)[0]), 2) << "the same memory with another name";
    name.assign("Tw");
    EXPECT_FALSE(Util::CallMethod("M", name));

    const std::vector<Value> arguments = {1.0, Value(), Value()};
    EXPECT_EQ(Util::Int(Util::Call("M", "Count", Spread(arguments))[0]), 3) << "nil arguments count too";
    // Lua promises a C caller only 20 free stack slots, so forty arguments need room to be made
    // first.
    const std::vector<Value> many(40, Value(1.0));
    EXPECT_EQ(Util::Int(Util::Call("M", "Count", Spread(many))[0]), 40);
}

TEST_F(LuaHost, ResultsConvertLeniently) {
    // 2^31 is one more than the largest 32-bit int, so it is refused rather than wrapped.
    Lua(R"(
        assert(Util.Int(2.5) == 2 and Util.Int(nil) == 0 and Util.Int(" 12 ") == 12 and Util.Int(true) == 1)
        assert(Util.Boolean("tRUE") and Util.Boolean(-1) and not Util.Boolean(nil) and not Util.Boolean(0))
        assert(not pcall(Util.Int, "12x") and not pcall(Util.Int, 2^31) and not pcall(Util.Boolean, {}))
    )");
}

TEST_F(LuaHost, ChunkNamesBecomeScriptNames) {
    // Slashes turn into dots and an ending in any case becomes ".lua"; a bare "lua" is a name, not
    // an ending.
    const std::pair<const char*, const char*> cases[] = {{"Main.lua", "Main.lua"},
                                                         {"LogicZVK/ZvkLuaMgr", "LogicZVK.ZvkLuaMgr.lua"},
                                                         {"a/b.LUA", "a.b.lua"},
                                                         {"a", "a.lua"},
                                                         {"lua", "lua.lua"}};
    for (const auto& [chunk, script] : cases) EXPECT_EQ(Util::LuaPathBundle(chunk), script);
}

TEST_F(LuaHost, StartRunsMainAndTheScriptMayCloseItsHost) {
    // Must be set before InitStart, which loads Main through it. The script closes its host in
    // mid-update and then still calls require, so the machine has to last until that call returns.
    PerRun<LuaScriptSource>().GetLuaScript = [](std::string_view name) -> std::optional<std::string> {
        if (name == "game.rules.lua") return "return 'ruled'";
        return R"(function Main()
            UpdateBeat:Add(function()
                Engine.Object.FindObjectOfType(LuaManager):Close()
                Engine.GameObject.New(require "game.rules")
            end)
        end)";
    };
    auto& host = GameObject::Create().AddComponent<LuaManager>();
    host.InitStart();
    RunFrames(3);
    EXPECT_FALSE(host.machine());
    EXPECT_TRUE(GameObject::Find("ruled"));
}

TEST_F(LuaHost, EveryTypeThatAMemberUsesIsDescribed) {
    EXPECT_THAT(TypeRegistry::Instance().Undescribed(), testing::IsEmpty());
}

}  // namespace
}  // namespace kavrix::test
