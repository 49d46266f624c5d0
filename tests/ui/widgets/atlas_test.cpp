/*
 * Checks how sprites, icons, fonts and localised texts are found by name or number, and how the
 * small helpers for rectangles, focus, events and files behave. Most tests first add resources or
 * place objects, then call the static helpers or a Lua script and compare results and logged
 * messages. Both suites use the same fixture type under two names, so they differ in grouping and
 * not in setup.
 */
#include "content/resources/res_mgr.h"
#include "core/text/string_localize.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/event_trigger.h"
#include "support/canvas_builder.h"
#include "support/game/widget_test.h"
#include "ui/widgets/icon_texture_mgr.h"
#include "ui/widgets/ui_string.h"
#include "ui/widgets/wnd_form_atlas.h"
#include "ui/widgets/wnd_form_extensions.h"
#include "ui/widgets/wnd_form_utility.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;

using AtlasTest = WidgetTest;

// A failed atlas name is remembered, so "None" is logged in the first round and not in the second.
// "Bare" loads but holds no atlas, and gives a null sprite without an error. Sprite names are
// case-sensitive: "A" is not found although "a" exists, and that is logged in both rounds.
TEST_F(AtlasTest, AMissingAtlasIsLoggedOnceAndAMissingSpriteEveryTime) {
    AddSheet({"a"});
    AddResources({{"Atlases/Bare.prefab.json", "{}"}});
    EXPECT_EQ(WndFormUtility::LoadSprite("Sheet", "a")->name(), "a");
    Resources::UnloadUnusedAssets();
    RunFrames(2);
    for (int time = 0; time < 2; ++time) {
        for (const char* atlas : {"None", "Bare", "Sheet"}) EXPECT_FALSE(WndFormUtility::LoadSprite(atlas, "A"));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't find None", "Can't find A in Sheet", "Can't find A in Sheet"));
    // Clearing the name forgets the failure, so the next request looks again and logs again.
    WndFormUtility::ClearAtlas("None");
    EXPECT_FALSE(WndFormUtility::GetAtlas("None"));
    ExpectError("Can't find None");
}

TEST_F(AtlasTest, NamesStayRightAfterADeleteAndAnAdd) {
    AddSheet({"a", "b"});
    WndFormAtlas& atlas = *WndFormUtility::GetAtlas("Sheet");
    // These lookups come before the changes, so that anything the atlas remembers from them would
    // be out of date by the checks at the end.
    const auto a = atlas.GetSprite("a"), b = atlas.GetSprite("b");
    // A null sprite leaves the entry in place until DeleteNullSprites removes it.
    EXPECT_EQ(atlas.AddOrUpdateSprite("a", nullptr), "UPDATE: a\n");
    EXPECT_EQ(atlas.DeleteNullSprites(), "DELETE: a\n");
    // The sprite that was "a" returns as "c". Entries go by the name given here and not by the
    // sprite's own name, so "a" must stay unknown.
    EXPECT_EQ(atlas.AddOrUpdateSprite("c", a), "ADD: c\n");
    EXPECT_EQ(atlas.GetSprite("a"), nullptr);
    EXPECT_EQ(atlas.GetSprite("b"), b);
    EXPECT_EQ(atlas.GetSprite("c"), a);
}

TEST_F(AtlasTest, IconsReachTheScriptsByTheirNumbers) {
    AddResources({{"icons/0012.png", BlankPng()}, {"icons/12a.png", BlankPng()}, {"icons/7.txt", "no picture"}});
    // ProcessBase has to exist before the load, which reports icons through its AddIcon. The file
    // name is read as a number, so "0012" becomes 12, and "12a" is refused with a warning. The
    // text file "7" is no texture, so its id arrives with nil and is noted as "none".
    Lua(R"(heard = {}
           ProcessBase = {AddIcon = function(id, texture) heard[id] = texture and texture.width or "none" end}
           local load = Engine.Resources.Load
           local assets = {load("icons/0012"), load("icons/12a"), load("icons/7")}
           assert(IconTextureMgr.Instance:LoadIconByAssetBundleManager(assets))
           IconTextureMgr.Instance:LoadIconSpriteByAssetBundleManager({load("icons/0012", Engine.Sprite)})
           assert(heard[12] == 8 and heard[7] == "none")
           assert(IconTextureMgr.Instance:GetIconSprite(12) == nil))");
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains("Parsing Icon error: 12a"));
    EXPECT_TRUE(IconTextureMgr::Instance().IconMap().at(12));
}

TEST_F(AtlasTest, ALabelGetsTheFontOfTheLanguage) {
    // The test borrows a font installed on the machine and serves it under the resource name that
    // the label should end up with.
    const auto file = ReadFileText("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    AddResources({{"fonts/truetype/cguyinprc-bold.ttc", file.value()}});
    StringLocalize::SetIsTraditional(false);
    // The requested path differs from the resource in backslashes, letter case, extension and the
    // HK in its name. With traditional script off it must still lead to the PRC font, and the
    // label's own text must survive.
    const GameObject& label = Place(R"({"type": "Engine.Text", "text": "kept"},
        {"type": "UIString", "_key": 5, "_fontAsset": "Fonts\\TrueType\\CGuYinHK-Bold.otf"})");
    RunFrames();
    // Stops the test here when there is no font, as the next line dereferences it.
    ASSERT_TRUE(label.GetComponent<Text>()->font());
    EXPECT_EQ(label.GetComponent<Text>()->font()->name(), "cguyinprc-bold");
    EXPECT_EQ(label.GetComponent<Text>()->text(), "kept");
}

TEST_F(AtlasTest, ALocalisedTextGoesToTheLabelsInputFieldOrNamesASprite) {
    AddSheet({"a"});
    const GameObject& field =
        Place(R"({"type": "Engine.InputField", "textComponent": "@Label"})",
              R"({"name": "Label", "components": [{"type": "Engine.Text"}, {"type": "UIString"}]})");
    // The label is the input field's text component, so the text has to go into the field, which
    // owns what the label shows.
    field.GetComponentInChildren<UIString>()->ShowLocalized("你好");
    EXPECT_EQ(field.GetComponent<InputField>()->text(), "你好");

    const GameObject& picture = Place(R"({"type": "ZVK_Image"}, {"type": "UIString"})");
    // Without a slash there is no sprite name, so nothing is shown; "Sheet/a" is split into atlas
    // and sprite.
    picture.GetComponent<UIString>()->ShowLocalized("Sheet");
    EXPECT_EQ(Shown(picture), "-");
    picture.GetComponent<UIString>()->ShowLocalized("Sheet/a");
    EXPECT_EQ(Shown(picture), "a");
}

using WndFormExtensionsTest = WidgetTest;

TEST_F(WndFormExtensionsTest, AStretchedRectangleGrowsAboutItsPivot) {
    auto& rect = Put<RectTransform>(canvas, {});
    rect.StretchOverParent();
    rect.SetPivot({0, 1});
    // The growth is shared out by the pivot (0, 1): the left and top edges stay, the right one
    // moves by 20 and the bottom one by -10. Both offsets start at zero because the rectangle is
    // stretched over its parent.
    WndFormExtensions::SetSize(rect, WndFormExtensions::GetSize(rect) + Vector2{20, 10});
    EXPECT_EQ(rect.offsetMin(), (Vector2{0, -10}));
    EXPECT_EQ(rect.offsetMax(), (Vector2{20, 0}));
    EXPECT_EQ(WndFormUtility::GetHierarchy(rect.gameObject()), "Canvas\\Part");
}

TEST_F(WndFormExtensionsTest, OnlyASelectedInputFieldHasTheFocus) {
    for (const std::string control : {"Engine.InputField", "Engine.Button"}) {
        // The raw string ends at the first parenthesis followed by a quote, so the control's name
        // lands between the JSON quotes.
        GameObject& object = Place(R"({"type": ")" + control + "\"}");
        EventSystem::current()->SetSelectedGameObject(object);
        EXPECT_EQ(WndFormExtensions::isInputHasFocus(), control == "Engine.InputField");
    }
}

TEST_F(WndFormExtensionsTest, EventsCanBeSentWithoutARecord) {
    GameObject& target = Place("");
    int presses = 0;
    target.AddComponent<EventTrigger>().AddListener(EventTriggerType::PointerDown, [&](auto&) { ++presses; });
    WndFormExtensions::NotifyOnPointerDown(target);
    // The target has no click listener, so this call must pass quietly and leave the count at 1.
    WndFormExtensions::NotifyOnClick(target);
    EXPECT_EQ(presses, 1);
}

TEST_F(WndFormExtensionsTest, DescriptionsAndFiles) {
    static constexpr std::pair<Space, const char*> kTexts[] = {{Space::World, "世界"}};
    EXPECT_EQ(WndFormExtensions::GetDescript(Space::World, kTexts), "世界");
    // A value missing from the table falls back to its enumerator's name.
    EXPECT_EQ(WndFormExtensions::GetDescript(Space::Self, kTexts), "Self");

    for (const char* file : {"f/a.PNG", "f/b.txt", "f/c.png/d.png"}) temp.Write(file, "");
    // Extensions match whatever their case, so ".png" finds a.PNG, but they need their dot, so
    // "txt" finds nothing. The search neither enters the folder c.png nor returns it as a file.
    EXPECT_THAT(WndFormExtensions::GetFilesByExtensions(temp / "f", {".png", "txt"}), ElementsAre(temp / "f/a.PNG"));
}

}  // namespace
}  // namespace kavrix::test
