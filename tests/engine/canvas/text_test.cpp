#include "engine/base/text.h"

#include "engine/assets/resources.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/canvas/hyper_text.h"
#include "engine/canvas/typewriter_effect.h"
#include "support/canvas_builder.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class TextTest : public EngineTest {
protected:
    static std::vector<std::string> Lines(const Text& label) {
        std::vector<std::string> lines;
        for (const auto& line : label.layout().lines().first(label.layout().visibleLineCount())) {
            lines.emplace_back();
            for (int i = line.first; i < line.end; ++i)
                AppendCodePoint(lines.back(), label.layout().characters()[i].code);
        }
        return lines;
    }

    static int Quads(const Text& label) { return label.canvasRenderer().mesh().currentVertCount() / 4; }

    Canvas& canvas = MakeCanvas();
};

TEST_F(TextTest, LinesBreakWhereReadersExpect) {
    // Four ideographs to a line.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"歡迎來到這裡", {"歡迎來到", "這裡"}},
        {"歡迎來到，朋友", {"歡迎來", "到，朋友"}},
        {"歡迎來「城鎮」", {"歡迎來", "「城鎮」"}},
        {"go to   market", {"go to   ", "market"}},
        {"獲得了1000金", {"獲得了", "1000金"}},
        {"00000000000", {"0000000", "0000"}},
        {"a\n\nb\n", {"a\n", "\n", "b\n", ""}},
        {"<color=red>歡迎</color><b>來</b>", {"歡迎來"}},
        {"</b><x>", {"</b><x>"}},
        {"a\xff", {"a\uFFFD"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(PutText(canvas, {0, 0, 81, 200}, text)), lines);
}

TEST_F(TextTest, TagsNestAndMayStayOpen) {
    Text& label = PutText(canvas, {0, 0, 300, 99}, "<color=#FF000080>a<size=40><b>b</size>c</color>d");
    const auto characters = label.layout().characters();
    ASSERT_EQ(characters.size(), 4);
    EXPECT_EQ(characters[2].style.color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(characters[1].style.size, 40);
    EXPECT_EQ(characters[2].style.size, 20);
    EXPECT_TRUE(characters[3].style.bold && !characters[3].style.color);
    label.SetSupportRichText(false);
    EXPECT_EQ(label.layout().characters().size(), label.text().size());
}

TEST_F(TextTest, ThePreferredSizeHoldsTheTextAtAnyScale) {
    Text& label = PutText(canvas, {0, 0, 81, 30}, "歡迎來到 Kavrix 的世界");
    EXPECT_EQ(Lines(label).size(), 1) << "truncated";
    for (const float scale : {1.f, 0.37f, 2.6f}) {
        canvas.SetScaleFactor(scale);
        label.rectTransform().SetSizeDelta({81, 0});
        label.rectTransform().SetSizeDelta({81, label.preferredHeight()});
        EXPECT_EQ(Lines(label).size(), 3);
        label.rectTransform().SetSizeDelta({label.preferredWidth(), 500});
        EXPECT_THAT(Lines(label), ElementsAre(label.text()));
    }
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    Text& label = PutText(canvas, {0, 0, 100, 30}, "歡迎來到");
    label.SetResizeTextForBestFit(true);
    EXPECT_EQ(label.layout().fontSize(), 25);
    label.SetText(std::string(500, 'm'));
    EXPECT_EQ(label.layout().fontSize(), label.resizeTextMinSize());
}

TEST_F(TextTest, CaretsAndPointsConvertBothWays) {
    Text& label = PutText(canvas, {0, 0, 100, 100}, "一二\n三四五六七八 \n");
    label.SetAlignment(TextAnchor::LowerRight);
    const TextLayout& layout = label.layout();
    for (int caret = 0; caret <= 11; ++caret) EXPECT_EQ(layout.CaretAt(layout.CaretRect(caret).center()), caret);
    EXPECT_FLOAT_EQ(layout.CaretRect(1).x, 30);
    EXPECT_FLOAT_EQ(layout.CaretRect(11).y, -50);
    EXPECT_EQ(layout.CaretAt({999, 999}), 2);
}

TEST_F(TextTest, TheAtlasGrowsThenStartsOverAndGivesUpOnlyWithinOneFrame) {
    FontFace face(*ReadFileBytes(kFontFile));
    GlyphAtlas atlas({.first = 64, .usual = 128, .largest = 256});
    int frame = 0;
    for (char32_t code = 0x4E00; code < 0x4F00; ++code) ASSERT_GT(atlas.Request(face, {code, 30}, ++frame).width, 0);
    EXPECT_EQ(atlas.side(), 128);

    int missing = 0;
    for (char32_t code = 0x5000; code < 0x5100; ++code) missing += atlas.Request(face, {code, 30}, -1).width == 0;
    EXPECT_EQ(atlas.side(), 256);
    EXPECT_GT(missing, 0);
    EXPECT_GT(atlas.Request(face, {0x50FF, 30}, ++frame).width, 0);
}

TEST_F(TextTest, AFontTellsOfMovedGlyphsEveryUserThatHasNotLeft) {
    struct Counting : Font::User {
        void OnGlyphsMoved() override { ++told; }
        int told = 0;
    };
    Font font(std::make_shared<FontFace>(*ReadFileBytes(kFontFile)));
    Counting users[4];
    for (Counting& user : users) font.AddUser(user);
    font.RemoveUser(users[1]);  // the last one takes its place
    font.RemoveUser(users[3]);  // and leaves from there
    font.RemoveUser(users[3]);
    // Too many for the first side of the atlas.
    for (char32_t code = 0x4E00; code < 0x4E40; ++code) ASSERT_GT(font.RequestGlyph({code, 100}).width, 0);
    EXPECT_GT(users[0].told, 0);
    EXPECT_GT(users[2].told, 0);
    EXPECT_EQ(users[1].told + users[3].told, 0);
}

TEST_F(TextTest, FontsLoadAsResourcesAndABadFileIsRefused) {
    const auto fonts = Application::settings().appDirectory / "Resources/Fonts";
    WriteFileAtomically(fonts / "Default.ttf", *ReadFileBytes(kFontFile));
    WriteFileAtomically(fonts / "Broken.otf", "no font");
    RestartEngine();
    EXPECT_EQ(Font::Default(), Resources::Load<Font>("Fonts/Default"));
    EXPECT_EQ(Resources::Load<Font>("Fonts/Broken"), nullptr);
    ExpectError("not a TrueType or OpenType font");
}

TEST_F(TextTest, AClickOnALinkReportsItsName) {
    auto& label = PutText<HyperText>(canvas, {0, 0, 200, 30}, R"(得到<a name="item:7">寶劍</a>了)");
    std::vector<std::string> clicked;
    label.onClick.AddListener([&](std::string name) { clicked.push_back(name); });
    for (const float x : {10, 50, 79, 90}) {
        PointerEventData event;
        event.position = {x, 20};
        label.OnPointerClick(event);
    }
    EXPECT_THAT(clicked, ElementsAre("item:7", "item:7"));
}

TEST_F(TextTest, TheTypewriterCountsCharactersNotTagsAndStartsOverForANewText) {
    Text& label = PutText(canvas, {0, 0, 400, 30}, "<color=red>一二三四五</color>六七八九十");
    auto& typewriter = label.gameObject().AddComponent<TypewriterEffect>();
    typewriter.charsPerSecond = 10;
    int finished = 0;
    typewriter.onFinished.AddListener([&] { ++finished; });
    RunSeconds(0.65f);
    EXPECT_EQ(Quads(label), 6);
    RunSeconds(1);
    EXPECT_EQ(Quads(label), 10);
    EXPECT_EQ(finished, 1);

    label.SetText("再一次");
    RunFrames();
    EXPECT_EQ(Quads(label), 0);
    typewriter.Finish();
    typewriter.Finish();
    RunFrames();
    EXPECT_EQ(Quads(label), 3);
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace kavrix::test
