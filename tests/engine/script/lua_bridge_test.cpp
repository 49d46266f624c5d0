/*
 * Runs Lua chunks against a C++ class registered with the reflection system and checks what passes
 * between the two sides. Many chunks assert in Lua, while C++ reads results, error texts and
 * reference counts. Chunks run through the fixture share one machine within a test, so globals set
 * by one call are there for the next; tests that need a fresh machine, or one that goes away, make
 * their own. Scripts also share ownership of C++ objects, and a collection or the end of a machine
 * must give that share back.
 */
#include "engine/reflect/event.h"
#include "engine/reflect/type.h"
#include "engine/scene/behaviour.h"
#include "engine/script/lua_looper.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

using testing::HasSubstr;

struct Gadget : Object {
    static void Describe(Type<Gadget>& type) {
        // Kind's overloads show which C++ type a script argument was matched to, since each
        // returns a different word. Divide takes its rest by reference, which a script does not
        // pass but receives as a second result: Divide(7, 2) gives 3 and 1.
        type.Constructor<>()
            .Field("numbers", &Gadget::numbers, Script)
            .Field("names", &Gadget::names, Script)
            .Field("bytes", &Gadget::bytes, Script)
            .Field("callback", &Gadget::callback, Script)
            .Field("changed", &Gadget::changed, Script)
            .Field("big", &Gadget::big, Script)
            .Field("serial", &Gadget::serial, Script | ReadOnly)
            .Method("Fire", [](Gadget& self, int value) { self.changed.Invoke(value); })
            .Method("Apply", [](Gadget& self, int value) { return self.callback(value); })
            .Static("Kind", [](int) { return "int"; })
            .Static("Kind", [](float) { return "float"; })
            .Static("Kind", [](std::int64_t) { return "long"; })
            .Static("Kind", [](std::string_view) { return "text"; })
            .Static("Kind", [](Component&) { return "component"; })
            .Static("Kind", [](Transform&) { return "transform"; })
            .Static("Kind", [](int, int) { return "two"; })
            .Static("Divide", [](int a, int b, int& rest) { return rest = a % b, a / b; })
            .Static("Byte", [](std::uint8_t value) { return value; })
            .StaticProperty("Version", [] { return 3; });
    }

    std::vector<int> numbers{10, 20};
    std::map<int, std::string> names;
    std::shared_ptr<std::vector<std::uint8_t>> bytes;
    std::function<int(int)> callback;
    Event<int> changed;
    std::int64_t big = 0;
    int serial = 1;
};

class LuaBridge : public EngineTest {
protected:
    LuaBridge() { TypeRegistry::Instance().Add<Gadget>("Test.Gadget"); }
};

TEST_F(LuaBridge, ValuesCrossAsTheConventionsSay) {
    // Kind(2^40) is long because the number does not fit an int. Byte rounds a half to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4. 9007199254740993 is 2^53 + 1, which a double cannot
    // hold, so it must cross as a 64-bit integer. The list goes from 10,20 to 10,20,30, then
    // 5,20,30, then 5,30. Both gadgets share one byte array, so the write through other shows in
    // gadget; position is a copy, so changing x moves nothing.
    Lua(R"(
        local Gadget, object = Test.Gadget, Engine.GameObject.New("o")
        local gadget = Gadget.New()
        assert(object.transform.gameObject == object and rawequal(gadget.numbers, gadget.numbers))

        assert(Gadget.Kind(1) == "int" and Gadget.Kind(1.5) == "float" and Gadget.Kind(1LL) == "long")
        assert(Gadget.Kind(2^40) == "long" and Gadget.Kind("1") == "text" and Gadget.Kind(1, 2) == "two")
        assert(Gadget.Kind(object.transform) == "transform")
        assert(Gadget.Kind(object:AddComponent(Engine.Behaviour)) == "component")
        assert(Gadget.Byte(2.5) == 2 and Gadget.Byte(3.5) == 4)
        local quotient, rest = Gadget.Divide(7, 2)
        assert(quotient == 3 and rest == 1)

        gadget.big = 9007199254740993LL
        assert(gadget.big + 1 == 9007199254740994LL)

        gadget.numbers:Add(30)
        gadget.numbers[0] = 5
        gadget.numbers:RemoveAt(1)
        assert(table.concat(gadget.numbers:ToTable(), ",") == "5,30" and gadget.numbers.Count == 2)
        gadget.names = {[4] = "four"}
        assert(gadget.names[4] == "four" and gadget.names[5] == nil)

        gadget.bytes = "AB"
        local other = Gadget.New()
        other.bytes = gadget.bytes
        other.bytes[1] = 0
        assert(gadget.bytes[0] == 65 and gadget.bytes[1] == 0 and gadget.bytes.Length == 2)

        local position = object.transform.position
        position.x = 4
        assert(object.transform.position.x == 0 and -position == Engine.Vector3.New(-4, 0, 0))
    )");
}

TEST_F(LuaBridge, MisuseIsAnErrorThatNamesClassAndMember) {
    // Both are globals so that the chunks below can reach them; gone still refers to its object
    // after the object is destroyed.
    Lua("gadget, gone = Test.Gadget.New(), Engine.GameObject.New() Engine.Object.DestroyImmediate(gone)");
    // A dot in place of a colon makes the first argument the self, hence the complaint about self
    // for gadget.Fire(3). 0/0 is NaN, which has no uint8 value, and Apply fails because no
    // callback was set.
    const std::pair<const char*, const char*> cases[] = {
        {"Test.Gadget.Byte(256)", "invalid arguments to method: Test.Gadget.Byte (argument 1: expected uint8"},
        {"Test.Gadget.Byte(0/0)", "Test.Gadget.Byte"},
        {"Test.Gadget.Byte(1, 2)", "too many arguments"},
        {"Test.Gadget.Kind({})", "Test.Gadget.Kind"},
        {"Test.Gadget.New(1)", "invalid arguments to ctor method: Test.Gadget.New"},
        {"gadget.Fire(3)", "Test.Gadget.Fire (self: expected Test.Gadget"},
        {"gadget.Fire(io.stdout, 3)", "Test.Gadget.Fire"},
        {"gadget:Fire('3')",
         "chunk:1: invalid arguments to method: Test.Gadget.Fire (argument 1: expected int32, got string"},
        {"gadget:Fire()", "Test.Gadget.Fire (argument 1: expected int32, got no value"},
        {"gadget:Fire(1, 2)", "Test.Gadget.Fire (too many arguments"},
        {"gadget:Apply(1)", "Test.Gadget.Apply"},
        {"gadget.serial = 2", "Test.Gadget.serial cannot be written"},
        {"gadget.numbers = {1, 'x'}", "Test.Gadget.numbers: expected int32[]"},
        {"return gadget.numbers[2]", "index 2 is outside a list of 2"},
        {"return gadget.nmbers", "Test.Gadget has no member nmbers"},
        {"return gone.name", "Engine.GameObject.name: the object has been destroyed"},
        {"gone:SetActive(true)", "got a destroyed Engine.GameObject"},
        {"Engine.GameObject.New().transform:GetChild(0)", "Engine.Transform.GetChild"},
        {"require 'pb'", "the native module 'pb' is not included"},
    };
    for (const auto& [source, message] : cases) EXPECT_THAT(LuaError(source), HasSubstr(message)) << source;
    EXPECT_EQ(Lua("return Test.Gadget.Byte(7)").ToInt(), 7);
}

// A class table gets its members on first use, whatever that use is: each case is the first in a machine of its own.
TEST_F(LuaBridge, AClassTableWorksFromItsFirstUse) {
    // pcall turns an error into a value, so its message can be returned and compared. A class
    // table answers nil for an unknown name, whereas an instance raises an error.
    const std::pair<const char*, const char*> firstUses[] = {
        {"return Test.Gadget.Byte(7) == 7", "True"},
        {"return Test.Gadget.Version", "3"},
        {"return select(2, pcall(Test.Gadget.Byte, 256))", "Test.Gadget.Byte"},
        {"Test.Gadget.note = 'kept' return Test.Gadget.note == 'kept' and Test.Gadget.Kind(1) == 'int'", "True"},
        {"return Test.Gadget.missing == nil and Test.Gadget.New().serial == 1", "True"},
        {"return tostring(Test.Gadget) .. ' ' .. tostring(Engine.GameObject)", "Test.Gadget Engine.GameObject"},
        {"return select(2, pcall(function() Test.Gadget.Version = 4 end))", "chunk:1: Test.Gadget.Version cannot be"},
    };
    for (const auto& [source, answer] : firstUses) {
        LuaMachine machine;
        EXPECT_THAT(machine.DoString(source)[0].ToString(), HasSubstr(answer)) << source;
    }
}

TEST_F(LuaBridge, ScriptsKeepSharedObjectsUntilTheyAreCollected) {
    const std::weak_ptr<Gadget> gadget =
        Lua("numbers = Test.Gadget.New() return numbers").As<std::shared_ptr<Gadget>>();
    // Replaces the global that held the gadget with the gadget's list, so the gadget survives the
    // collection only if the list holds on to it.
    Lua("numbers = numbers.numbers collectgarbage() collectgarbage()");
    EXPECT_EQ(Lua("return numbers[1]").ToInt(), 20) << "a view keeps its owner";
    Lua("numbers = nil collectgarbage() collectgarbage()");
    EXPECT_TRUE(gadget.expired());
}

TEST_F(LuaBridge, ACollectionReleasesOnlyTheObjectsThatScriptsDropped) {
    // Enough objects that the table of boxes grows while scripts hold some of them.
    constexpr int kMade = 3000;
    std::vector<std::weak_ptr<Gadget>> made;
    Lua("kept = {}");
    for (int i = 0; i < kMade; ++i) {
        const auto gadget = std::make_shared<Gadget>();
        gadget->serial = i;
        made.push_back(gadget);
        lua().SetGlobal("gadget", gadget);
        // Keeps 1000 of the 3000. The test itself has only weak pointers to them once this round
        // ends, so the script's table decides which ones live.
        Lua("if gadget.serial % 3 == 0 then kept[#kept + 1] = gadget end gadget = nil");
    }
    Lua("collectgarbage() collectgarbage()");
    int wrong = 0;
    for (int i = 0; i < kMade; ++i) wrong += made[i].expired() != (i % 3 != 0);
    EXPECT_EQ(wrong, 0);

    // 2997 is the last multiple of 3 below 3000, so this is the last object kept. Handed over
    // again, it must arrive as the very Lua value that the script already holds.
    lua().SetGlobal("again", made[kMade - 3].lock());
    EXPECT_TRUE(Lua("return rawequal(again, kept[#kept]) and again.serial == " + std::to_string(kMade - 3)).ToBool());
    Lua("kept, again = nil, nil collectgarbage() collectgarbage()");
    EXPECT_TRUE(std::ranges::all_of(made, &std::weak_ptr<Gadget>::expired));
}

TEST_F(LuaBridge, FunctionsServeAsCallbacksAndListeners) {
    // Apply runs inside a coroutine, so the callback must work when Lua's main thread is not the
    // one running. The first listener removes the second in mid-call and then fails: second must
    // not be heard, third must be, and the error must not reach the script that called Fire.
    Lua(R"(
        gadget, heard = Test.Gadget.New(), {}
        local function double(x) return x * 2 end
        gadget.callback = double
        assert(coroutine.wrap(function() return gadget:Apply(4) end)() == 8 and gadget.callback == double)

        local function second(x) heard[#heard + 1] = "second" end
        gadget.changed:AddListener(function(x) gadget.changed:RemoveListener(second) error("first " .. x) end)
        gadget.changed:AddListener(second)
        gadget.changed:AddListener(function(x) heard[#heard + 1] = "third" end)
        gadget:Fire(1)
        assert(table.concat(heard) == "third")
    )");
    ExpectError("first 1");
}

TEST_F(LuaBridge, AScriptMayDropTheMachineThatRunsIt) {
    auto machine = std::make_unique<LuaMachine>();
    const auto gadget = std::make_shared<Gadget>();
    machine->SetGlobal("gadget", gadget);
    // The script calls this from inside DoString, so the machine's owner lets go while the chunk
    // is still running; the rest of that chunk must still finish.
    machine->SetGlobal("drop", std::function<void()>([&] { machine.reset(); }));
    const Value table = machine->DoString("gadget.callback = function() return 1 end return {}")[0];
    EXPECT_TRUE(IsCallable(gadget->callback));

    EXPECT_EQ(machine->DoString("drop() collectgarbage() return gadget.numbers[0]")[0].ToInt(), 10);
    // With the machine gone, what came from it goes empty: the table reads as nil, the callback is
    // no longer callable and gives 0, and the script's share of the gadget is given back, leaving
    // the one held here.
    EXPECT_TRUE(table.IsNil());
    EXPECT_FALSE(IsCallable(gadget->callback));
    EXPECT_EQ(gadget->callback(1), 0);
    EXPECT_EQ(gadget.use_count(), 1);
    lua().SetGlobal("stale", table);
    EXPECT_TRUE(Lua("return stale == nil").ToBool());
}

TEST_F(LuaBridge, ModulesComeFromTheLoaderAndTheNativeLibrariesWork) {
    // Both calls below ask for a/b: require turns the dot of a.b into a slash, and dofile gives
    // the path as it is.
    lua().SetLoader(
        [](std::string_view name) { return name == "a/b" ? std::optional<std::string>("return 42") : std::nullopt; });
    Lua(R"(
        assert(require("a.b") == 42 and dofile("a/b") == 42)
        assert(require("cjson").decode("[5]")[1] == 5 and require("cjson.safe").decode("[") == nil)
        assert(require("lpeg").P("ab"):match("abc") == 3 and bit.band(6, 3) == 2)
        assert(require("socket.core").gettime() > 0)
    )");
    EXPECT_THAT(LuaError("require 'c'"), HasSubstr("no script for 'c'"));
    EXPECT_THROW(lua().DoFile("c"), ScriptError);
}

TEST_F(LuaBridge, RoutinesAndFrameEventsFollowTheFrames) {
    const auto machine = std::make_shared<LuaMachine>();
    auto& looper = GameObject::Create().AddComponent<LuaLooper>();
    looper.SetMachine(machine);
    machine->SetRoutineHost(looper);
    // step(2) resumes when frames is 2, and half a second is 30 frames more, hence 2 and 32. once
    // removes itself before it fails, so its error is reported a single time. The last routine is
    // stopped while it waits in its first step, so it does not overwrite log.
    machine->DoString(R"(
        frames, log = 0, ""
        UpdateBeat:Add(function() frames = frames + 1 end)
        local function once() LateUpdateBeat:Remove(once) error("late") end
        LateUpdateBeat:Add(once)
        coroutine.start(function(word)
            log = word
            coroutine.step(2) log = log .. " " .. frames
            coroutine.wait(0.5) log = log .. " " .. frames
        end, "go")
        coroutine.stop(coroutine.start(function() coroutine.step() log = "stopped too late" end))
    )");
    RunSeconds(1);
    EXPECT_EQ(machine->GetGlobal("log").text(), "go 2 32");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("late")));
}

}  // namespace
}  // namespace kavrix::test
