/*
 * Value types are checked as scripts and JSON files see them: Lua asserts arithmetic, Load reads
 * short JSON forms through LoadValue, and the last test follows values through preferences into
 * the log. An assert that fails inside Lua surfaces through the fixture's Lua call.
 */
#include <nlohmann/json.hpp>

#include "engine/reflect/serializer.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

using MathTypesTest = EngineTest;

template <class T>
T Load(std::string_view json) {
    return LoadValue<T>(Json::parse(json));
}

TEST_F(MathTypesTest, ScriptsCalculateWithValues) {
    // The raw string needs its own delimiter because the script contains a bracket followed by a
    // quote, which would end a plain one. RoundToInt(2.5) gives 2 as halves go to the even number.
    // Changing `zero` must leave V.zero alone. The box spans z from 4 to 6, then from 2 after
    // Encapsulate, so the ray enters at 2 whatever its direction's length.
    Lua(R"lua(local V, Q = Engine.Vector3, Engine.Quaternion
           assert((V.New(1, 2, 3) + V.up) * 2 == V.New(2, 6, 6) and 2 * -V.one == V.New(-4, -4, -4) / 2)
           assert(V.New(3, 4).magnitude == 5 and tostring(V.right) == "(1.0, 0.0, 0.0)")
           assert(V.Distance(Q.Euler(0, 90, 0) * V.forward, V.right) < 1e-5)
           assert(Engine.Color.New(1, 0, 0) == Engine.Color.red and Engine.Mathf.RoundToInt(2.5) == 2)

           local zero = V.zero
           zero.x = 1
           assert(zero.x == 1 and V.zero.x == 0)

           local box = Engine.Bounds.New(V.New(0, 0, 5), V.one * 2)
           box:Encapsulate(V.New(0, 0, 2))
           local hit, distance = box:IntersectRay(Engine.Ray.New(V.zero, V.forward * 9))
           assert(hit and distance == 2))lua");
    // Rows run from 0 to 3, so 4 has to raise an error.
    EXPECT_NE(LuaError("return Engine.Matrix4x4.identity:GetRow(4)"), "");
    EXPECT_NE(LuaError("return Engine.Vector3.one + nil"), "");
}

TEST_F(MathTypesTest, JsonHasShortForms) {
    EXPECT_EQ(Load<Vector3>("[1, 2, 3]"), (Vector3{1, 2, 3}));
    EXPECT_EQ(Load<Rect>(R"({"width": 2, "height": 3})"), (Rect{0, 0, 2, 3}));
    EXPECT_EQ(Load<Quaternion>(R"({"eulerAngles": [0, 90, 0]})"), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Load<Bounds>(R"({"size": [2, 2, 2]})").extents, Vector3::one());
    EXPECT_EQ(Load<Color>(R"("#ff0000")"), Color::red());
    EXPECT_THROW(Load<Color>(R"("reddish")"), LoadError);
}

TEST_F(MathTypesTest, ScriptsReachTheLogAndThePreferences) {
    Lua(R"(Engine.Preferences.SetInt("coins", 3)
           Engine.Debug.LogWarning(Engine.Preferences.GetInt("coins"))
           Engine.Debug.LogWarning(Engine.Preferences.GetString("name", "nobody")))");
    EXPECT_THAT(Logged(LogType::Warning), testing::ElementsAre("3", "nobody"));
}

}  // namespace
}  // namespace kavrix::test
