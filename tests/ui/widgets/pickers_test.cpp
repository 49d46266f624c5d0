/*
 * Checks the widgets that show tags, digits, amounts, item slots and stars through sprites and
 * texts. The fixture supplies a sprite sheet and two picker assets; Build then places one widget
 * with its children and hands it to Lua as `widget`. A test calls the widget from a script and
 * reads the outcome back from the C++ objects, often as the one short string that Look puts
 * together. Several tests run their cases on one widget, so what a case leaves behind can show in
 * the next.
 */
#include <algorithm>

#include "content/resources/res_mgr.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/canvas/text.h"
#include "engine/reflect/class_info.h"
#include "engine/render/sprite.h"
#include "support/game/widget_test.h"
#include "ui/image/zvk_image.h"
#include "ui/widgets/list_entries.h"
#include "ui/widgets/sibling_order.h"
#include "ui/widgets/ui_slot.h"

namespace kavrix::test {
namespace {

// A picker changes the sprite of an image on its own object, so the two components go together.
// The asset name must match the one the fixture registers.
constexpr const char* kPicker =
    R"({"type": "ZVK_Image"}, {"type": "UIImagePicker", "uiImagePickerAsset": "digits.asset.json"})";

// Doubled braces come out of Format as single ones. Without components the list becomes `[]`,
// which is still valid JSON.
std::string Child(std::string_view name, std::string_view components = {}) {
    return Format(R"({{"name": "{0}", "rect": {{}}, "components": [{1}]}})", name, components);
}

class PickersTest : public WidgetTest {
protected:
    // The tag of each digit equals its index in the asset, so tag '4' and index 4 both lead to
    // sprite "4". The tint asset knows tag 3 alone.
    PickersTest() {
        std::vector<std::string> names{"alpha"}, entries;
        for (int digit = 0; digit < 10; ++digit) {
            names.push_back(std::to_string(digit));
            entries.push_back(
                Format(R"({{"Tag": "{0}", "Img": "sheet.png#{0}", "ImgAlpha": "sheet.png#alpha"}})", digit));
        }
        AddSheet(names);
        AddResources(
            {{"digits.asset.json", R"({"type": "UIImagePickerAsset", "ImgDatas": [)" + Join(entries, ",") + "]}"},
             {"tints.asset.json",
              R"({"type": "UIImageColorPickerAsset", "_ColorDatas": [{"Tag": "3", "_Color": "#FF0000"}]})"}});
    }

    // The scripts' `widget` is the widget among the components.
    void Build(const std::string& components, const std::vector<std::string>& children = {}) {
        // The component list must hold a class whose name starts with "UI", as the search result
        // is dereferenced unchecked. An image listed before the picker, as in kPicker, is passed
        // over.
        root = Place(components, Join(children, ","));
        root->SetName("Widget");
        const auto isOurs = [](const auto& part) { return part->GetClass().name().starts_with("UI"); };
        const Component& widget = **std::ranges::find_if(root->components(), isOurs);
        Lua("widget = Engine.GameObject.Find('Widget'):GetComponent('" + widget.GetClass().name() + "')");
    }

    // The shown children: the sprite of one with a picker, the name of any other.
    std::string Look() const {
        // Hidden children add nothing, so the string tells visibility and sibling order at once:
        // "+305" means that the plus and three digits are shown and the minus is not.
        std::string look;
        for (const auto& child : root->children()) {
            if (child->activeSelf()) look += child->GetComponent<UIImagePicker>() ? Shown(*child) : child->name();
        }
        return look;
    }

    template <class T>
    T& Part(std::string_view name) const {
        // Both the child and its component must exist, since neither lookup is checked for null.
        return *root->transform().Find(name)->GetComponent<T>();
    }

    // Set by Build or left empty; Look and Part need it.
    Handle<GameObject> root;
};

TEST_F(PickersTest, ATagIsAppliedOnceAndAnIndexAlways) {
    Build(kPicker);
    ZVK_Image& image = *root->GetComponent<ZVK_Image>();
    Lua("widget:SetCurTag('4')");
    EXPECT_EQ(Shown(*root), "4");
    EXPECT_EQ(image.AlphaSprite()->name(), "alpha");
    EXPECT_EQ(image.rectTransform().sizeDelta(), (Vector2{8, 4}));

    // Emptying the image behind the picker's back shows whether a call really applies the sprite.
    // Repeating the current tag leaves it empty, while the index call in the loop below brings "4"
    // back.
    image.SetSprite(nullptr);
    Lua("widget:SetCurTag('4')");
    EXPECT_EQ(Shown(*root), "-");
    // The misses are an unknown tag and the indexes on either side of the valid range 0 to 9.
    // Digit 4 is put back before each one, so that the clearing starts from a filled image.
    for (const std::string miss : {"SetCurTag('x')", "SetCurTagByIndex(-1)", "SetCurTagByIndex(10)"}) {
        Lua("widget:SetCurTagByIndex(4)");
        EXPECT_EQ(Shown(*root), "4");
        Lua("widget:" + miss);
        EXPECT_FALSE(image.sprite() || image.AlphaSprite()) << miss;
    }
    // Without an asset no tag can be found, and the current tag reads as empty.
    EXPECT_EQ(Lua("widget.uiImagePickerAsset = nil widget:SetCurTag('4') return widget:GetCurTag()").text(), "");
}

TEST_F(PickersTest, ANumberShowsItsSignAndNoLeadingZeros) {
    // DigitalImgs starts with the ones place, while the children stand in reading order. For 305,
    // C gets 5, B gets 0 and A gets 3.
    Build(R"({"type": "UIDigital", "PlusObj": "@+", "SubObj": "@-", "DigitalImgs": ["@C", "@B", "@A"]})",
          {Child("+"), Child("-"), Child("A", kPicker), Child("B", kPicker), Child("C", kPicker)});
    // Three places show the last three digits. 42 hides the unused A, but 12045 keeps the zero of
    // "045" because higher digits exist. The smallest int is included because its negation does
    // not fit an int. In the last case a negative value without a minus object shows as "+0"; the
    // 1 set before it proves that the digit was redrawn.
    const std::pair<const char*, const char*> cases[] = {
        {"widget:SetValue(305)", "+305"},
        {"widget:SetValue(-42)", "-42"},
        {"widget:SetValue(0)", "+0"},
        {"widget:SetValue(12045)", "+045"},
        {"widget:SetValue(-2147483648)", "-648"},
        {"widget.ZeroIsNegative = true widget:SetValue(0)", "-0"},
        {"widget.ZeroIsNegative = false widget:SetValue(1) widget.SubObj = nil widget:SetValue(-7)", "+0"},
    };
    for (const auto& [script, look] : cases) {
        Lua(script);
        EXPECT_EQ(Look(), look) << script;
    }
}

TEST_F(PickersTest, ARowOfDigitsIsFilledWithZeros) {
    Build(R"({"type": "UIImagePickerController", "DigitalImgs": ["@C", "@B", "@A"]})",
          {Child("A", kPicker), Child("B", kPicker), Child("C", kPicker)});
    // Short text is padded and long text loses its front. The character in "5分6" that is no digit
    // leaves its place as it was, so the 3 there comes from the "234" of the case before.
    for (const auto& [value, look] : {std::pair("7", "007"), {"1234", "234"}, {"5分6", "536"}, {"", "000"}}) {
        Lua(Format("widget:SetValue('{0}')", value));
        EXPECT_EQ(Look(), look);
    }
}

TEST_F(PickersTest, AnAmountIsRedWhenItIsNotEnough) {
    Build(R"({"type": "UICurrency", "CurrencyIcon": "@Icon", "_Count": "@Count"})",
          {Child("Icon", kPicker), Child("Count", R"({"type": "Engine.Text"})")});
    // The order matters: SetCurrencyOnly changes the amount and keeps the icon, so its 3 is the
    // one chosen by the call before it.
    const std::pair<const char*, const char*> cases[] = {
        {"SetCurrency('1', 30, false)", "1 <color=#FF0000FF>30</color>"},
        {"SetCurrency('2', 30, true)", "2 30"},
        {"SetCurrencyWithColor('3', 5, 'lime')", "3 <color=lime>5</color>"},
        {"SetCurrencyOnly(-8)", "3 -8"},
        {"SetCurrencyString('4', '免費')", "4 免費"},
    };
    for (const auto& [call, look] : cases) {
        Lua(Format("widget:{0}", call));
        EXPECT_EQ(Part<Image>("Icon").sprite()->name() + " " + Part<Text>("Count").text(), look);
    }
}

TEST_F(PickersTest, ASlotIsFilledCooledDownAndCleared) {
    Build(
        R"({"type": "UISlot", "_Icon": "@I", "_itemIconFrame": "@W", "_itemCount": "@N", "ColorFrame": "@Frame",
              "ColorFrameC": "@T", "BindPic": "@B", "OnEquiped": "@Worn", "_mapIcon": "@Corner"})",
        {Child("I", R"({"type": "ZVK_Image"})"), Child("W", R"({"type": "Engine.Image"})"),
         Child("N", R"({"type": "Engine.Text"})"), Child("Frame", kPicker),
         Child("T",
               R"({"type": "Engine.Image"}, {"type": "UIImageColorPicker", "uiColorPickerAsset": "tints.asset.json"})"),
         Child("B"), Child("Worn", kPicker), Child("Corner", kPicker)});
    Serve({{"bundles/icon.bundle/1203.png", BlankPng()}});
    // The slot finds its icon by number in this bundle, so the bundle must be set before data with
    // icon 1203 is given.
    ResMgr::Instance().IconBundleOP = Fetch("icon")->bundleOP();

    // The three numbers 3, 1 and 2 end up on Frame, Worn and Corner. The blank SlotData given
    // afterwards does not replace the data already held, and a clone is a new object that shares
    // the same luaData table.
    Lua(R"(data = SlotData.New()
           data.nIconID, data.nCount, data.luaData = 1203, 5, {}
           widget:SetSlotDataLua(data, 3, 1, 2, true, true, true)
           widget:SetSlotData(SlotData.New())
           assert(widget:GetSlotData() == data and data:Clone() ~= data and data:Clone().luaData == data.luaData))");
    // T has a color picker, not an image picker, so Look gives its name; its tint is checked
    // separately.
    EXPECT_EQ(Look(), "IWN3TB12");
    EXPECT_EQ(Shown(Part<Image>("I").gameObject()), "1203");
    EXPECT_EQ(Part<Text>("N").text(), "5");
    EXPECT_EQ(Part<Image>("T").color(), Color::red());

    // Icon 0 and frame -1 hide their objects, whereas Worn and Corner keep the 1 and 2 from
    // before. CountText takes precedence over the count of 5.
    Lua("data.nIconID, data.CountText = 0, '5/9' widget:SetSlotDataLua(data, -1, -1, -1, false, true, true)");
    EXPECT_EQ(Look(), "WN12");
    EXPECT_EQ(Part<Text>("N").text(), "5/9");
    EXPECT_NE(LuaError("widget:SetSlotDataLua(nil, 0, 0, 0, true, true, true)"), "");

    const Image& wait = Part<Image>("W");
    // Two of four seconds are left. Four frames of 0.25 s use up one, so the fill is 1 / 4 = 0.25.
    Lua("widget:SetCoolDown(2, 4) widget:SetDark(true) widget:SetGray(true)");
    RunFrames(4, 0.25f);
    EXPECT_EQ(wait.type(), ImageType::Filled);
    EXPECT_EQ(wait.fillAmount(), 0.25f);
    // A cooldown with a total of zero leaves the fill alone; ClearSlot is what resets it.
    Lua("widget:SetCoolDown(0, 0)");
    RunFrames();
    EXPECT_EQ(wait.fillAmount(), 0.25f);

    Lua("widget:ClearSlot() assert(widget:GetSlotData() == nil)");
    EXPECT_EQ(Look(), "WN");
    EXPECT_EQ(wait.fillAmount(), 0);
    EXPECT_EQ(Part<ZVK_Image>("I").color(), Color::white());
    EXPECT_EQ(Part<ZVK_Image>("I").GrayScaleAmount(), 1);
}

TEST_F(PickersTest, StarsAreLitUpToTheLevel) {
    Serve({{"design/UiStringDataPacket.xml", R"(<table><string id="2004" text="two"/></table>)"}});
    LoadDesignTables();
    std::vector<std::string> children{Child("Q", R"({"type": "Engine.Text"})")};
    // Capitals are the lit stars and small letters the dark ones. The first star has no dark twin,
    // so level 2 shows A and B lit with c, d and e dark.
    for (const char* star : {"A", "B", "C", "D", "E", "b", "c", "d", "e"}) children.push_back(Child(star));
    Build(R"({"type": "UIHunterItem", "_txtQuality": "@Q",
              "_objStar": ["@A", "@B", "@C", "@D", "@E", "@b", "@c", "@d", "@e"]})",
          children);
    // Levels outside 1 to 5 change nothing. They come after level 2, so its stars and its text,
    // string 2004, must still be there at the end.
    for (const auto& [level, look] :
         {std::pair(5, "QABCDE"), {1, "QAbcde"}, {2, "QABcde"}, {0, "QABcde"}, {6, "QABcde"}}) {
        Lua(Format("widget:setStarLevel({0})", level));
        EXPECT_EQ(Look(), look);
    }
    EXPECT_EQ(Part<Text>("Q").text(), "two");
    // An empty star list has to be accepted as well.
    Lua("widget._objStar = {} widget:setStarLevel(3)");
}

TEST_F(PickersTest, WidgetsSortIntoTheirOrderOnTheScreen) {
    const GameObject& row = Place("", Child("A", kPicker) + "," + Child("B", kPicker));
    auto pickers = row.GetComponentsInChildren<UIImagePicker>();
    // The vector was filled while A came first, so it is out of step with the screen until the
    // sort puts B in front.
    pickers[1]->transform().SetAsFirstSibling();
    std::ranges::sort(pickers, CompareImagePickerIndex());
    EXPECT_EQ(pickers[0]->name(), "B");
}

}  // namespace
}  // namespace kavrix::test
