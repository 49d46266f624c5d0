#include "engine/gui/gui.h"

#include <algorithm>
#include <optional>

#include "engine/base/per_run.h"
#include "engine/canvas/font/font.h"
#include "engine/device/clipboard.h"
#include "engine/device/input.h"
#include "engine/gui/gui_system.h"
#include "engine/render/device/render_device.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "support/screen_test.h"
#include "support/user.h"

namespace kavrix::test {
namespace {

class Drawer : public Behaviour {
public:
    std::function<void()> draw;

private:
    void OnGUI() override { draw(); }
};

void AddDrawer(std::function<void()> draw) { GameObject::Create().AddComponent<Drawer>().draw = std::move(draw); }

// Where the last drawn frame showed the text of a button, from the bottom left corner.
std::optional<Rect> Shown(std::string_view text) {
    const auto& shown = PerRun<GuiSystem>().shownButtons();
    const auto found = std::ranges::find(shown, text, &GuiSystem::ShownButton::text);
    if (found == shown.end()) return std::nullopt;
    return found->place;
}

class ImmediateGui : public ScreenTest {
protected:
    static constexpr int kWidth = 640, kHeight = 400;

    ImmediateGui() : ScreenTest(kWidth, kHeight) {}

    // Runs the frames that the layout takes to settle.
    void Show(std::function<void()> draw) {
        AddDrawer(std::move(draw));
        RunFrames(3);
    }
    // From the top left corner, as the GUI counts.
    static Vector2 At(float x, float y) { return {x, kHeight - y}; }

    User user{[this] { RunFrames(); }};
};

using GuiWithoutScreen = EngineTest;

TEST_F(GuiWithoutScreen, OnGuiRunsAndCostsNoDrawingUntilItDraws) {
    int passes = 0;
    bool shown = false;
    AddDrawer([&] {
        ++passes;
        if (shown) Gui::Label("你好");
    });
    RunFrames(3);
    EXPECT_EQ(passes, 3);
    EXPECT_THAT(Texture::All(), testing::IsEmpty()) << "not even the font was loaded";

    shown = true;
    RunFrames(2);
    EXPECT_GT(RenderDevice::Current().stats().drawCalls, 0);
    EXPECT_THROW(Gui::Label("outside the pass"), std::logic_error);
}

TEST_F(ImmediateGui, EveryControlIsDrawn) {
    Bitmap halves(8, 8, {255, 0, 0, 255});
    for (int i = 0; i < 32; ++i) std::swap(halves.bytes()[4 * i], halves.bytes()[4 * i + 2]);
    const auto texture = std::make_shared<Texture2D>(halves);
    Rect rect{120, 10, 500, 380};
    Vector2 scroll;
    std::string name = "勇者 Aria", password = "secret";
    bool on = true;
    Show([&] {
        Gui::Image(texture, {.at = Vector2{10, 10}, .width = 70, .height = 70});
        Gui::Label("國", {.at = Vector2{10, 100}, .fontSize = 80, .color = Color::green()});
        Gui::Window(1, rect, "除錯主控台", [&] {
            Gui::Row(
                [&] { Gui::Tab("語音", true), Gui::Tab("其他", false), Gui::FlexibleSpace(), Gui::Toggle("Log", on); });
            Gui::ScrollView(scroll, [] {
                Gui::Label("A line that is far too long for one row of this window is wrapped to the next one.");
                for (int i = 0; i < 9; ++i)
                    Gui::Label(">> 載入場景 ##" + std::to_string(i), {.color = Color::yellow()});
            });
            Gui::Row(
                [&] { Gui::Label("名稱"), Gui::TextField(name), Gui::Label("密碼"), Gui::PasswordField(password); });
            Gui::TextArea("status: 0\nresult: 成功");
            Gui::Box("Box");
            Gui::Row([] { Gui::FlexibleSpace(), Gui::Button("Enter", {.width = 128}), Gui::FlexibleSpace(); });
        });
    });
    const Picture picture = Shoot("gui-controls");
    EXPECT_THAT(picture.At(45, kHeight - 20), IsColor(Color::red()));
    EXPECT_THAT(picture.At(45, kHeight - 70), IsColor(Color::blue()));
    const auto green = IsColor(Color::green());
    const int strokes = picture.Count(green);
    EXPECT_GT(strokes, 1500) << "more than the outline of a missing character";
    EXPECT_EQ(picture.Count(IsColor(Color::yellow(), 60), PixelRect{0, 0, kWidth, 150}), 0) << "the view clips";

    // Filling the font's atlas makes it grow, and then start afresh.
    for (char32_t code = 0x4E00; code < 0x4E00 + 600; ++code) {
        Font::Default()->RequestGlyph({code, 120});
        if (code % 200 == 0) {
            EXPECT_EQ(Shoot().Count(green), strokes);
        }
    }
}

TEST_F(ImmediateGui, SpareRoomIsSharedAndEqualButtonsAreToldApart) {
    std::string pressed;
    bool on = false;
    Show([&] {
        Gui::WithSkin({.scale = 2}, [&] {
            Gui::Toggle("on", on);
            Gui::FlexibleSpace();
            Gui::Row([&] {
                for (const char which : {'a', 'b', 'c'}) {
                    if (which != 'a') Gui::FlexibleSpace();
                    if (Gui::Button("same", {.width = 50, .height = 25})) pressed += which;
                }
            });
        });
    });
    for (const float x : {635, 180, 320, 95}) user.Tap(At(x, kHeight - 45));
    user.Tap(At(15, 15));
    EXPECT_EQ(pressed, "cba");
    EXPECT_TRUE(on);
}

TEST_F(ImmediateGui, APressableControlTellsWhereItCanBeSeen) {
    bool shown = true;
    std::string pressed;
    Vector2 scroll;
    Show([&] {
        if (!shown) return;
        Gui::Area({20, 20, 200, 170}, [&] {
            Gui::ScrollView(scroll, [&] {
                for (const char* name : {"first", "second", "third"}) {
                    if (Gui::Button(name, {.height = 80})) pressed += name;
                }
            });
        });
    });
    const auto second = Shown("second");
    ASSERT_TRUE(second);
    EXPECT_LT(second->yMax(), kHeight - 80);
    EXPECT_GE(second->yMin(), kHeight - 190) << "within the area";
    EXPECT_FALSE(Shown("third")) << "scrolled out of sight";
    user.Tap(second->center());
    EXPECT_EQ(pressed, "second");

    shown = false;
    RunFrames();
    EXPECT_FALSE(Shown("first"));
}

TEST_F(ImmediateGui, AFieldTakesTypingAndFollowsItsCaller) {
    std::string text, entered, password;
    Show([&] {
        Gui::TextField(text, {.height = 40, .name = "line"});
        Gui::PasswordField(password, {.height = 40});
        if (Gui::focusedName() == "line" && Gui::KeyPressed(KeyCode::Return)) entered = text;
    });
    EXPECT_FALSE(Input::textInputWanted());
    Gui::Focus("line");
    RunFrames(4);
    EXPECT_TRUE(Input::textInputWanted());
    user.TypeText("go 北方城鎮");
    user.PressKey(KeyCode::Backspace);
    user.PressKey(KeyCode::Backspace);
    EXPECT_EQ(text, "go 北方");

    text = "a longer line, completed by the caller";
    RunFrames();
    user.TypeText("!");
    user.PressKey(KeyCode::Return);
    EXPECT_EQ(entered, "a longer line, completed by the caller!");

    user.Tap(At(100, 60));
    Clipboard::Current().SetText("pasted");
    user.PressKey(KeyCode::V, KeyCode::LeftControl);
    EXPECT_EQ(password, "pasted");
}

TEST_F(ImmediateGui, ATextAreaIsSelectedAndCopied) {
    Show([] { Gui::TextArea("一\ntwo", {.name = "log"}); });
    Gui::Focus("log", true);
    RunFrames(4);
    user.TypeText("x");
    user.PressKey(KeyCode::C, KeyCode::LeftControl);
    EXPECT_EQ(Clipboard::Current().text(), "一\ntwo");
}

TEST_F(ImmediateGui, AViewScrollsByDragWheelAndCallerAndItsWindowMoves) {
    Rect rect{20, 20, 300, 300};
    Vector2 scroll{0, 50000};
    int pressed = -1;
    Show([&] {
        Gui::Window(1, rect, "", [&] {
            Gui::ScrollView(scroll, [&] {
                for (int i = 0; i < 20; ++i) pressed = Gui::Button("row", {.height = 46}) ? i : pressed;
            });
        });
    });
    const float end = scroll.y;
    EXPECT_NEAR(end, 1000 - 260, 20);
    user.Drag(At(100, 100), At(100, 300));
    RunFrames();
    EXPECT_NEAR(scroll.y, end - 200, 1);
    EXPECT_EQ(pressed, -1);

    InputFeed::MouseMove(At(100, 100));
    InputFeed::Wheel({0, 100});
    RunFrames(3);
    EXPECT_EQ(scroll.y, 0);

    user.Drag(At(100, 30), At(400, 80));
    EXPECT_EQ(rect, (Rect{320, 70, 300, 300}));
    user.Tap(At(400, 180));
    EXPECT_EQ(pressed, 1);
    rect.y = 20;
    RunFrames();
    user.Tap(At(400, 180));
    EXPECT_EQ(pressed, 2);
}

TEST_F(ImmediateGui, AFailingPanelLeavesTheOthersWorking) {
    Rect rect{300, 0, NAN, 100};
    Vector2 scroll{NAN, INFINITY};
    AddDrawer([&] {
        Gui::Label("far", {.at = Vector2{NAN, 1e30f}, .width = -5, .fontSize = 1 << 30});
        Gui::Window(1, rect, "", [&] {
            Gui::ScrollView(scroll, [] { Gui::Row([] { throw std::runtime_error("broken panel"); }); });
        });
    });
    int presses = 0;
    Show([&] { presses += Gui::Button("ok", {.width = 80}); });
    user.Tap(At(40, 10));
    EXPECT_EQ(presses, 1);
    ExpectError("broken panel");
}

}  // namespace
}  // namespace kavrix::test
