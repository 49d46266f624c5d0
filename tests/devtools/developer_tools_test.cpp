/*
 * Checks the tools around the debug console: GM completion, watched values, the frame rate, size
 * estimates, the texture comparison window, cheat codes and small test components. Tests of plain
 * calculations and registries use the bare fixture, while those that need the running application
 * call StartToTitle() or StartToLuaProcess() first. Registries and match lists keep their contents
 * between the steps of a test, so the order of registering and asking is part of what is checked.
 */
#include "app/services/gui_layers.h"
#include "devtools/console/debug_console.h"
#include "devtools/console/debug_watcher_mgr.h"
#include "devtools/console/gm_cmd_manager.h"
#include "devtools/console/system_info_cmd.h"
#include "devtools/console/texture_cmd.h"
#include "devtools/console/watch_var.h"
#include "devtools/console/wnd_form_compare_texture.h"
#include "devtools/tests/cheat_code_factory.h"
#include "devtools/tests/test_components.h"
#include "engine/animation/animator.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/text.h"
#include "engine/render/texture.h"
#include "support/game/shell_test.h"
#include "ui/framework/proxy_wnd_form.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DeveloperToolsTest = ShellTest;

// Keeps the order of the match list, so the comparisons below test that order too: "additem" comes
// before "addexp", as registered, not as the alphabet has it.
std::vector<std::string> Matches(const GMCmdManager& gm) {
    std::vector<std::string> words;
    for (const auto& [word, command] : gm.GetMatchDatas()) words.push_back(word);
    return words;
}

TEST_F(DeveloperToolsTest, GmCompletionKeepsTheLongestAgreement) {
    GMCmdManager& gm = GMCmdManager::Instance();
    gm.AddGMCommand(1, "additem", "first");
    gm.AddGMCommand(2, "addexp", "exp");
    // A second command under a known word does not replace the first: the info read back further
    // down is still "first".
    gm.AddGMCommand(9, "additem", "second");
    struct Case {
        const char* word;
        std::vector<std::string> matches;
        int length;
    };
    // "addz" shares "add" with both commands, hence length 3. "additems" runs past the whole of
    // "additem" and counts with its own 8 letters, not the command's 7. Case matters: "ADDITEM"
    // agrees with nothing, and "aDD" agrees over its first letter only. An empty word matches
    // nothing.
    for (const Case& each : {Case{"addz", {"additem", "addexp"}, 3},
                             {"additems", {"additem"}, 8},
                             {"ADDITEM", {}, 0},
                             {"aDD", {"additem", "addexp"}, 1},
                             {"", {}, 0}}) {
        gm.CollectMatchCommand(each.word);
        EXPECT_EQ(Matches(gm), each.matches) << each.word;
        EXPECT_EQ(gm.GetMaxMatch(), each.length) << each.word;
    }
    gm.CollectMatchCommand("additem");
    EXPECT_EQ(gm.GetMatchDatas().at("additem")->info, "first");
    // The check asks the present matches, not all commands: "addexp" is registered but was not
    // matched by the last word, and after the reset "additem" is unknown to it as well.
    EXPECT_TRUE(gm.CheckMatchCommand("additem"));
    EXPECT_FALSE(gm.CheckMatchCommand("addexp"));
    // A command that is already among the matches may not be added again; the list throws instead
    // of replacing it.
    EXPECT_THROW(gm.AddToMatchDatas(gm.GetMatchDatas().at("additem")), std::invalid_argument);
    gm.ResetMatchData();
    EXPECT_FALSE(gm.CheckMatchCommand("additem"));

    StartToLuaProcess();
    // The script reaches the same manager, with the commands registered from C++. "addx" agrees
    // with both over "add", so the count 2 and the info "exp" are joined to "2exp".
    EXPECT_EQ(Lua(R"(local gm = GMCmdManager.Instance
                     gm:CollectMatchCommand("addx")
                     return gm:GetMatchDataNum() .. gm:GetMatchDatas().addexp.info)")
                  .As<std::string>(),
              "2exp");
}

TEST_F(DeveloperToolsTest, WatchedValuesAreListedByNameAndTheFirstOfANameStays) {
    StartToTitle();
    DebugConsole& console = *DebugConsole::Instance();
    {
        // Watched values enter the console's list when they are built and leave it at the end of
        // this block. The second "5.Value" does not displace the first, so "1" is read. The list
        // is sorted by name, which puts "0.Big" at its beginning, and its value of 2 to the power
        // of 40 shows that 64 bits are kept.
        WatchType<int> first("5.Value", 1);
        WatchType<std::string> second("5.Value", "two");
        WatchType<std::int64_t> big("0.Big", std::int64_t{1} << 40);
        EXPECT_EQ(console.watchVars().at("5.Value")->GetValue(), "1");
        EXPECT_EQ(console.watchVars().begin()->second->GetValue(), "1099511627776");
    }
    EXPECT_FALSE(console.watchVars().contains("5.Value")) << "a value that goes is taken off the list";

    // The console-only watchers sample while the console shows them, and not before.
    RunFrames(40);
    EXPECT_EQ(console.watchVars().at("1.eProcID")->GetValue(), "");
    console.SetStopLog(false);
    ASSERT_TRUE(console.switch_mode(DebugConsoleBaseBehaviour::Mode::WatchVars));
    // 45 frames of a quarter second make 11.25 seconds of game time, enough for the watchers read
    // below to have taken a sample.
    RunFrames(45, 0.25f);
    EXPECT_EQ(console.watchVars().at("1.eProcID")->GetValue(), "ProcessLunchGame");
    EXPECT_EQ(console.watchVars().at("1.Build Conf")->GetValue(), "Game");
    EXPECT_GT(std::stoi(console.watchVars().at("1.Draw calls")->GetValue()), 0);
    EXPECT_GT(std::stoi(console.watchVars().at("6.DetectLeaks.GameObject")->GetValue()), 10);
}

TEST_F(DeveloperToolsTest, AFrameOfNoLengthIsLeftOutOfTheRate) {
    StartToTitle();
    DebugWatcherMgr::bShowReal() = true;
    RunFrames(30, 1 / 20.0f);
    // Frames without length would add to the count and not to the time: 65 frames over 3 seconds
    // would read about 21.7 instead of 20.0.
    RunFrames(5, 0);
    RunFrames(30, 1 / 20.0f);
    EXPECT_EQ(DebugWatcherMgr::fps(), "20.0");
}

TEST_F(DeveloperToolsTest, TextureSizesAreEstimatedByFormatAndLevels) {
    // At 32 bits a pixel, 256 x 256 takes 262144 bytes. Each of the nine levels has a quarter of
    // the one before, down to a single pixel, which adds up to 349524 bytes, or 341 whole
    // kilobytes.
    EXPECT_EQ(TextureCmd::EstimateBytes(256, 256, TextureCmd::GetBitsPerPixel(4), 9) / 1024, 341);
    // 4096 pixels at 4 bits are 2048 bytes, and six times that is 12 kilobytes.
    EXPECT_EQ(TextureCmd::EstimateBytes(64, 64, TextureCmd::GetBitsPerPixel(10), 1) * 6 / 1024, 12);
    // The pixel count alone is 2 to the power of 32, so the multiplication has to be done in 64
    // bits throughout.
    EXPECT_EQ(TextureCmd::EstimateBytes(65536, 65536, 32, 1), std::int64_t{1} << 34) << "no 32-bit overflow";
    // Formats without an entry give 0 bits rather than an error.
    for (const int outside : {0, 6, 8, 11, 20, 37}) EXPECT_EQ(TextureCmd::GetBitsPerPixel(outside), 0) << outside;

    const Texture2D picture(256, 256, TextureFormat::RGBA32, true);
    EXPECT_EQ(TextureCmd::CalculateTextureSizeBytes(picture), 349524);
    EXPECT_EQ(TextureCmd::InfoOf(picture).substr(0, 12), "256x256\n341k");

    // This formatter takes kilobytes, while the one of SystemInfoCmd below takes bytes. The same
    // 1536 is "1.50Mb" here and would be "1.50Kb" there.
    for (const auto& [kilobytes, text] : {std::pair<std::int64_t, const char*>{512, "512k"}, {1536, "1.50Mb"}}) {
        EXPECT_EQ(TextureCmd::FormatSizeString(kilobytes), text);
    }
    // Below 1024, negative numbers included, the figure stands without a unit; 1024 itself already
    // moves on to the next one. 3 * 1048576 / 2 is one and a half megabytes.
    for (const auto& [bytes, text] : {std::pair<std::int64_t, const char*>{-5, "-5"},
                                      {1023, "1023"},
                                      {1024, "1.00Kb"},
                                      {3 * 1048576 / 2, "1.50Mb"},
                                      {std::int64_t{3} << 30, "3.00Gb"}}) {
        EXPECT_EQ(SystemInfoCmd::FormatSizeString(bytes), text);
    }
}

TEST_F(DeveloperToolsTest, TheComparisonWindowTakesTexturesFromTheTexturePage) {
    FileSet sources = SmallApplication();
    // The window's properties name a child and a component: "@L:Engine.Text" is the Text on the
    // child L. Only the left caption and picture are described, as the test looks at no others.
    sources["app/Resources/Prefabs/NotInBundleWnd/WndForm_CompareTexture.prefab.json"] = R"(
        {"name": "Compare", "layer": "UI", "rect": {},
         "components": [{"type": "Engine.Canvas"}, {"type": "Engine.CanvasGroup"},
                        {"type": "WndProperty", "_properties": [
                            {"_name": "_TextLeft", "_object": "@L:Engine.Text"},
                            {"_name": "_TextureLeft", "_object": "@LP:Engine.RawImage"}]}],
         "children": [{"name": "L", "rect": {}, "components": [{"type": "Engine.Text"}]},
                      {"name": "LP", "rect": {}, "components": [{"type": "Engine.RawImage"}]}]})";
    Install(sources);
    StartToTitle();
    ProxyWndForm& system = GuiLayers::Get(EGuiLayer::Layer_System);
    system.CreateWndForm(EWndFormID::WndForm_CompareTexture);
    RunFrames(2);
    const auto window = WndForm_CompareTexture::Instance();
    ASSERT_TRUE(window);
    ASSERT_TRUE(GameObject::Find("L") && GameObject::Find("LP"));
    const auto caption = GameObject::Find("L")->GetComponent<Text>();
    const auto picture = GameObject::Find("LP")->GetComponent<RawImage>();

    TextureCmd page;
    page.Refresh();
    ASSERT_TRUE(page.textures());
    const auto texture = std::make_shared<Texture2D>(4, 4);
    system.SetCompareTexture(true, true, texture, "[a]");
    EXPECT_TRUE(window->IsShow());
    EXPECT_EQ(caption->text(), "[a]");

    page.ClearList();
    EXPECT_FALSE(page.textures());
    EXPECT_FALSE(window->IsShow()) << "Clear hides the window";
    // Caption and picture are replaced even though the window was hidden a moment before.
    system.SetCompareTexture(false, true, texture, "[b]");
    EXPECT_EQ(caption->text(), "[b]");
    EXPECT_EQ(picture->texture(), texture);
}

// Keeps the arguments of its last run, so a test can tell which of two codes with the same name
// was executed.
class Shout final : public ICheatCode {
public:
    std::string name() const override { return "ShoutLoud"; }
    void Execute(const std::vector<std::string>& args) override { heard = args; }
    std::vector<std::string> heard;
};

TEST_F(DeveloperToolsTest, CheatCodesRunByTheirWordInAnyCase) {
    CheatCodeFactory::AutoRegist();
    // Nothing is registered automatically here, so the count of 1 at the end is due to this test
    // alone.
    EXPECT_EQ(CheatCodeFactory::count(), 0);
    // A word without a handler is passed over without throwing.
    CheatCodeFactory::Execute("nothing", {"1"});

    const auto shout = std::make_shared<Shout>();
    CheatCodeFactory::Register(shout);
    // The second code of the same name is refused with an error and the first stays, which is why
    // the arguments below arrive at `shout` and the count is 1.
    CheatCodeFactory::Register(std::make_shared<Shout>());
    ExpectError("has a handler already");
    CheatCodeFactory::Execute("SHOUTloud", {"a", "b"});
    EXPECT_THAT(shout->heard, ElementsAre("a", "b"));
    EXPECT_EQ(CheatCodeFactory::count(), 1);
}

TEST_F(DeveloperToolsTest, ModelsArePlacedInRowsThatWrapOnceXHasPassedTheLast) {
    // A row ends only after a place beyond the limit has been used: from -10 in steps of 10 the
    // limit 10 is passed at 20, which is still filled. The fifth model starts again at -10, moved
    // on by 20 in z.
    const auto places = TestShader610::Places(5, {-10, 10, 0, 0});
    const std::vector<Vector3> expected{{-10, 0, 0}, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {-10, 0, 20}};
    EXPECT_EQ(places, expected);
}

TEST_F(DeveloperToolsTest, AThousandEffectsStandInRowsOfEighteen) {
    temp.Write("app/Resources/we0267.prefab.json", R"({"name": "we0267"})");
    GameObject::Create().AddComponent<TestShader>().Start2();
    std::vector<Vector3> places;
    for (const auto& each : FindObjectsOfType<Transform>()) {
        // The suffix picks out the instantiated copies, so nothing else in the scene is counted.
        if (each->name() == "we0267(Clone)") places.push_back(each->position());
    }
    ASSERT_EQ(places.size(), 1000);
    EXPECT_EQ(std::ranges::count(places, 100.f, &Vector3::z), 18);
    EXPECT_EQ(std::ranges::max(places, {}, &Vector3::x).x, 90);
    // 55 full rows of 18 hold 990 effects, so the last ten stand in row 56, which is 55 steps of
    // 20 beyond the first row at 100.
    EXPECT_EQ(std::ranges::max(places, {}, &Vector3::z).z, 100 + 20 * 55) << "the last one in row 56";
}

TEST_F(DeveloperToolsTest, TheEffectiveControllerIsBelowEveryOverride) {
    StartToTitle();
    const auto base = std::make_shared<AnimatorController>();
    const auto inner = std::make_shared<AnimatorOverrideController>();
    // One override lies on another, so a search that stopped after a single step would return
    // `inner` instead of `base`.
    inner->SetRuntimeAnimatorController(base);
    const auto outer = std::make_shared<AnimatorOverrideController>();
    outer->SetRuntimeAnimatorController(inner);
    Animator& animator = GameObject::Create().AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(outer);
    EXPECT_EQ(AnimatorControllerTest::GetEffectiveController(animator), base);
}

}  // namespace
}  // namespace kavrix::test
