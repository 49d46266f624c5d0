/*
 * Covers the stateless helpers for angles, versions, integers and colours, then those that work on
 * a running engine: object trees, declared constants, labels, weighted draws and touches. The
 * second group uses the engine fixture, which supplies the scene and the frames in which touches
 * change phase. The check for obsolete enum members is made at compile time.
 */
#include "core/util/utils.h"

#include "core/util/game_input_helper.h"
#include "core/util/vq_transform.h"
#include "core/util/vq_utils.h"
#include "core/util/wzb_utils.h"
#include "engine/device/input.h"
#include "engine/reflect/type.h"
#include "support/engine_test.h"

namespace kavrix {

enum class Greeting { Hello, Ahoy };
// A specialisation must stand in a namespace that encloses its template and come before its first
// use, so this sits outside the test namespace and ahead of the assertion.
template <>
inline constexpr std::array kObsoleteMembers<Greeting>{Greeting::Ahoy};
static_assert(VQEnum::IsObsolete(Greeting::Ahoy) && !VQEnum::IsObsolete(Greeting::Hello));

namespace test {
namespace {

using UtilsTest = EngineTest;

// Holds one case of each kind for the collector: plain codes, a text constant and a computed
// property that it must leave out, and a second name for code 0.
struct Codes {
    static void Describe(Type<Codes>& type) {
        type.Constant("Ok", 0).Constant("Label", "text").Constant("Busy", 1).Constant("Fine", 0);
        type.StaticProperty("Computed", [] { return 2; });
    }
};

TEST(Utils, AnglesFallIntoSectorsAroundTheirDirection) {
    // Each of the eight sectors is 45 degrees wide and centred on its direction, with its upper
    // edge belonging to the next one: 22.4 is still 1, 22.5 is 2. Angles wrap, so -810 equals 270
    // and gives 7, and NaN falls back to 1.
    const std::pair<float, int> eighths[] = {{0, 1},   {22.4f, 1}, {22.5f, 2}, {-10, 1},
                                             {337, 8}, {350, 1},   {-810, 7},  {NAN, 1}};
    for (const auto& [angle, direction] : eighths) EXPECT_EQ(Utils::GetDir8FromAngle(angle, false), direction) << angle;
    // Without the false argument the result is turned by half a circle, from 1 to 5.
    EXPECT_EQ(Utils::GetDir8FromAngle(0), 5);
    EXPECT_EQ(Utils::GetDir6FromAngle(90, false), 3);
    EXPECT_EQ(Utils::GetDir2FromAngle(180, false), 2);
}

TEST(Utils, VersionsCompareByNumberAndEqualCounts) {
    // Parts compare as numbers, so 10 is more than 2. A differing count of parts or a part that is
    // no number gives false, even where the own version looks higher.
    const std::tuple<const char*, const char*, bool> cases[] = {{"1.2.3", "1.2.3", true},  {"1.2.3", "1.10.0", false},
                                                                {"2.0.0", "1.9.9", true},  {"1.2", "1.2.0", false},
                                                                {"1.x.0", "1.0.0", false}, {"2.0.0", "1.0.0.0", false}};
    for (const auto& [own, required, enough] : cases)
        EXPECT_EQ(Utils::CheckVersionGreatThen(own, required), enough) << own;
}

TEST(Utils, IntegerHelpersHoldAtTheLimits) {
    EXPECT_EQ(Utils::GetDigitNum(0), 1);
    // The magnitude 2147483648 does not fit in an int, so the digits cannot be counted by simply
    // negating the value.
    EXPECT_EQ(Utils::GetDigitNum(INT32_MIN), 10);
    EXPECT_EQ(Utils::IntPower(-3, 5), -243);
    // The product wraps at 32 bits, and every power of two from 2^32 on leaves 0.
    EXPECT_EQ(Utils::IntPower(2, UINT32_MAX), 0);
    // Red is the lowest byte and alpha the highest.
    EXPECT_EQ(Utils::ConvertColor(0xF4030201), (Color32{1, 2, 3, 0xF4}));
    EXPECT_EQ(Utils::ConvertColor(Color32{1, 2, 3, 0xF4}), 0xF4030201);
}

TEST_F(UtilsTest, TreesAreSearchedDepthFirstClonedAndSwitched) {
    GameObject& root = GameObject::Create("Root");
    GameObject& arm = GameObject::Create("Arm", &root.transform());
    GameObject& deep = GameObject::Create("Hand", &arm.transform());
    GameObject& shallow = GameObject::Create("Hand", &root.transform());
    // Arm was added before the shallow Hand, so a depth-first search enters it and meets the
    // deeper Hand first; without recursion only the direct child is found.
    EXPECT_EQ(VQTransform::GetChildTransformByName(root.transform(), "Hand", true), &deep.transform());
    EXPECT_EQ(VQTransform::GetChildTransformByName(root.transform(), "Hand", false), &shallow.transform());

    arm.transform().SetLocalPosition({5, 0, 0});
    deep.transform().SetLocalPosition({1, 2, 3});
    const Transform& clone = WzbUtils::WzbGameObjectInstantiate(deep, "Glove").transform();
    EXPECT_EQ(WzbUtils::NguiUtil::DrawParent(clone), "Root.Arm.Glove");
    // The clone shares Arm as parent and keeps the local position: 5 + 1, 2, 3.
    EXPECT_EQ(clone.position(), (Vector3{6, 2, 3}));

    VqUtils::SetActiveChildren(root, false);
    EXPECT_TRUE(root.activeSelf());
    // The children's own flags are cleared at every depth, while the root keeps its flag.
    EXPECT_FALSE(deep.activeSelf());
    VqUtils::ActivateRecursively(root, true);
    EXPECT_TRUE(VqUtils::GetActive(&deep));
}

TEST_F(UtilsTest, ConstantsKeepTheirFirstName) {
    TypeRegistry::Instance().Add<Codes>("Test.Codes");
    // Code 1 already has a name, which is kept without an error. Code 0 goes to "Ok" first, so the
    // later "Fine" is refused and logged.
    std::map<int, std::string> names{{1, "BUSY"}};
    VqUtils::CollectConstCodeName(ClassOf<Codes>(), names);
    EXPECT_EQ(names, (std::map<int, std::string>{{0, "Ok"}, {1, "BUSY"}}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Codes Code duplicate: 0 => Fine"));
}

TEST_F(UtilsTest, LongLabelsKeepTheirEnd) {
    // Three of these wide characters fit into 30 and four do not. The front is cut and the full
    // text goes to the tooltip.
    const auto label = WzbUtils::NguiUtil::GetLimitedString("一二三四五六七", 30);
    EXPECT_EQ(label.text, "五六七");
    EXPECT_EQ(label.tooltip, "一二三四五六七");
    EXPECT_EQ(WzbUtils::NguiUtil::GetLimitedString("abcde", 30).text, "abcde");
    EXPECT_EQ(WzbUtils::NguiUtil::GetLimitedString("abcde", -1).text, "");
}

TEST_F(UtilsTest, WeightedTableIsDrawnOnce) {
    WzbUtils::ProbData table;
    EXPECT_FALSE(WzbUtils::ProbData().GetResultProbData());
    table.Add(0, -1);
    // With 100 equal weights, five fresh draws would all match the first about once in 10^10 runs,
    // so equal results show that the draw is remembered. The entry of weight 0 must never come up.
    for (int data = 1; data <= 100; ++data) table.Add(1, data);
    const int drawn = table.GetResultProbData()->Data;
    EXPECT_GT(drawn, 0);
    for (int again = 0; again < 5; ++again) EXPECT_EQ(table.GetResultProbData()->Data, drawn);
}

TEST_F(UtilsTest, CanceledTouchIsNotLifted) {
    InputFeed::TouchDown(1, {10, 20});
    RunFrames();
    // The argument is a position in the list of touches, so the one finger is at 0, and positions
    // outside the list give false.
    EXPECT_TRUE(GameInputHelper::IsTouchDown(0));
    EXPECT_FALSE(GameInputHelper::IsTouchDown(-1) || GameInputHelper::IsTouchDown(1));
    RunFrames();
    EXPECT_TRUE(GameInputHelper::IsKeepingTouch(0));
    InputFeed::ReleaseAll();
    RunFrames();
    // The cancelled touch is still listed in this frame, but its end does not count as lifting the
    // finger.
    EXPECT_EQ(GameInputHelper::GetTouchCount(), 1);
    EXPECT_FALSE(GameInputHelper::IsTouchUp(0));
}

}  // namespace
}  // namespace test
}  // namespace kavrix
