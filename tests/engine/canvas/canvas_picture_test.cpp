/*
 * Draws canvases to a screen and checks the resulting pixels. The fixture gives each test a canvas
 * with a black backdrop behind everything; a test adds images or text, calls Shoot, and then looks
 * at single pixels or counts those of one colour in a rectangle. At a scale factor of 1 a canvas
 * unit is one pixel, with y growing upwards, so expected places follow directly from the
 * rectangles given. Tests that change the scene call Shoot again, since a Picture holds what was
 * drawn earlier.
 */
#include "engine/base/text.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/hyper_text.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/mesh_effects.h"
#include "engine/canvas/raw_image.h"
#include "engine/render/camera.h"
#include "support/canvas_builder.h"
#include "support/screen_test.h"

namespace kavrix::test {
namespace {

using testing::Not;

const Color kRed = Color::red();
const Color kGreen = Color::green();
const Color kBlue = Color::blue();
const Color kBlack = Color::black();

class CanvasPictureTest : public ScreenTest {
protected:
    // Red, 4 pixels wide, around a centre whose left half is green and right half blue.
    static std::shared_ptr<Sprite> Frame() {
        return PaintSprite(
            16, [](int x, int y) { return std::min(x, y) < 4 || std::max(x, y) >= 12 ? kRed
                                          : x < 8                                    ? kGreen
                                                                                     : kBlue; },
            4);
    }

    static std::shared_ptr<Sprite> Disc() {
        // The centre of 64 pixels lies between the middle two, at 31.5. Alpha is either 1 or 0,
        // which gives masks made from the disc a hard edge.
        return PaintSprite(64, [](int x, int y) {
            return Color{1, 1, 1, std::hypot(x - 31.5, y - 31.5) < 32 ? 1.f : 0.f};
        });
    }

    // Declared before the backdrop because members are initialised in this order and the backdrop
    // is put on this canvas.
    Canvas& canvas = MakeCanvas();
    Image& backdrop = PutImage(canvas, {0, 0, 2000, 2000}, kBlack);
};

TEST_F(CanvasPictureTest, ImagesAreSlicedTiledAndFilled) {
    PutImage(canvas, {10, 100, 80, 60}, Color::white(), Frame()).SetType(ImageType::Sliced);
    // Without its 4 pixel borders the width of 78 leaves 70 columns, from x = 114 to 183. The
    // centre tile is 8 wide, so eight whole tiles fit and the ninth is cut after 6 columns.
    PutImage(canvas, {110, 100, 78, 60}, Color::white(), Frame()).SetType(ImageType::Tiled);
    Image& clock = PutImage(canvas, {210, 90, 80, 80}, kGreen, Disc());
    clock.SetType(ImageType::Filled);
    clock.SetFillOrigin(2);
    // Three eighths of a turn is 135 degrees, running clockwise from the top. Seen from the centre
    // (250, 130), the point (275, 115) lies at about 121 degrees and is filled, while (262, 105)
    // lies at about 154 and is not.
    clock.SetFillAmount(0.375f);
    auto& part = Put<RawImage>(canvas, {10, 10, 40, 40});
    part.SetTexture(Frame()->texture());
    // Of the 16 pixel texture this takes x from 8 to 12 and y from 4 to 12, which is blue
    // throughout, so the whole 40 by 40 square must be blue.
    part.SetUvRect({0.5f, 0.25f, 0.25f, 0.5f});

    const Picture picture = Shoot("images");
    // The border must stay 4 pixels wide instead of stretching with the image, which leaves a
    // centre of 72 by 52.
    EXPECT_EQ(picture.Count(IsColor(kRed), PixelRect{0, 90, 100, 90}), 80 * 60 - 72 * 52);
    EXPECT_EQ(picture.Count(IsColor(kGreen), PixelRect{14, 104, 36, 52}), 36 * 52);
    for (int x = 114; x < 184; ++x) EXPECT_THAT(picture.At(x, 130), IsColor((x - 114) % 8 < 4 ? kGreen : kBlue)) << x;
    EXPECT_THAT(picture.At(260, 150), IsColor(kGreen));
    EXPECT_THAT(picture.At(275, 115), IsColor(kGreen));
    EXPECT_THAT(picture.At(262, 105), IsColor(kBlack));
    EXPECT_THAT(picture.At(240, 150), IsColor(kBlack));
    EXPECT_EQ(picture.Count(IsColor(kBlue), PixelRect{0, 0, 90, 90}), 40 * 40);
}

TEST_F(CanvasPictureTest, NestedMasksClipToTheirCommonShapeAndLeaveNoTrace) {
    Image& outer = PutImage(canvas, {20, 20, 140, 140}, kBlue, Disc());
    auto& outerMask = outer.gameObject().AddComponent<Mask>();
    // On the screen this covers x from 90 to 230 and y from 20 to 120, while the disc has its
    // centre at (90, 90) and a radius of 70. The red image starts at y = 70, so it shows where all
    // three meet.
    Image& inner = PutImage(outer, {70, 0, 140, 100});
    inner.gameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    PutImage(inner, {-500, 50, 1000, 500}, kRed);
    PutText(outer, {-10, 95, 300, 40}, "遮罩之內的文字", 26);
    Image& other = PutImage(canvas, {240, 20, 40, 40});
    other.gameObject().AddComponent<Mask>();
    PutImage(other, {-500, -500, 1000, 1000}, kGreen);

    Picture picture = Shoot("nested-masks");
    EXPECT_THAT(picture.At(120, 90), IsColor(kRed));
    EXPECT_THAT(picture.At(60, 90), IsColor(kBlue)) << "outside the inner mask";
    EXPECT_THAT(picture.At(120, 50), IsColor(kBlue)) << "the hidden mask itself";
    // The point is about 72 pixels from the centre, just past the radius of 70.
    EXPECT_THAT(picture.At(157, 117), IsColor(kBlack)) << "outside the disc, inside its rectangle";
    // Counted over the whole screen: the huge green image must be cut to its own mask alone,
    // whatever the masks drawn earlier have marked.
    EXPECT_EQ(picture.Count(IsColor(kGreen)), 40 * 40);

    outerMask.SetEnabled(false);
    picture = Shoot();
    // This point is outside the disc but inside the inner rectangle, which goes on clipping alone.
    EXPECT_THAT(picture.At(200, 90), IsColor(kRed));
    EXPECT_THAT(picture.At(60, 90), IsColor(kBlue));
    // With its image switched off the inner mask no longer clips, so red reaches the left side
    // too.
    inner.SetEnabled(false);
    EXPECT_THAT(Shoot().At(60, 90), IsColor(kRed));
}

TEST_F(CanvasPictureTest, SortingOrdersAndGroupsWorkInEveryMode) {
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    // Away from the origin, so that the canvas has to be brought in front of the camera to be
    // seen.
    camera.transform().SetPosition({3, 4, 5});
    canvas.SetWorldCamera(camera);
    auto& fader = Put<CanvasGroup>(canvas, {0, 0, 320, 180});
    auto& raised = PutImage(fader, {10, 10, 100, 100}, kRed).gameObject().AddComponent<Canvas>();
    // With its own sorting the nested canvas can pass in front of the blue image or behind it,
    // though it comes earlier in the hierarchy. The group above it must fade it all the same.
    raised.SetOverrideSorting(true);
    PutImage(canvas, {60, 10, 100, 100}, kBlue);

    // The world canvas stays where the camera mode has put it.
    for (const auto mode : {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera, RenderMode::WorldSpace}) {
        canvas.SetRenderMode(mode);
        fader.SetAlpha(1);
        raised.SetSortingOrder(1);
        EXPECT_EQ(Shoot().Count(IsColor(kRed)), 100 * 100);
        fader.SetAlpha(0.5f);
        // Half red over opaque blue, which shows both that the group's alpha arrives and that red
        // is in front.
        EXPECT_THAT(Shoot().At(80, 50), IsColor({0.5f, 0, 0.5f, 1}));
        raised.SetSortingOrder(-1);
        EXPECT_THAT(Shoot().At(80, 50), IsColor(kBlue));
    }
}

// Taken up or given up after a frame: the image goes between batches, and out of the mask or back into it.
TEST_F(CanvasPictureTest, SortingOfItsOwnMovesACanvasBetweenBatchesAndMasks) {
    Canvas& raised = PutImage(canvas, {10, 10, 100, 100}, kRed).gameObject().AddComponent<Canvas>();
    // The order has no effect until sorting is overridden, so in the first pass blue still covers
    // the overlap.
    raised.SetSortingOrder(1);
    PutImage(canvas, {60, 10, 100, 100}, kBlue);
    Image& window = PutImage(canvas, {200, 10, 50, 50}, kGreen);
    window.gameObject().AddComponent<Mask>();
    // Twice as wide as the mask that holds it: x = 275 lies beyond the mask's edge at 250 and
    // shows red while the canvas sorts for itself.
    Canvas& spilling = PutImage(window, {0, 0, 100, 50}, kRed).gameObject().AddComponent<Canvas>();
    for (const bool sorts : {false, true, false}) {
        SCOPED_TRACE(sorts);
        raised.SetOverrideSorting(sorts);
        spilling.SetOverrideSorting(sorts);
        const Picture picture = Shoot();
        EXPECT_THAT(picture.At(30, 50), IsColor(kRed));
        EXPECT_THAT(picture.At(80, 50), IsColor(sorts ? kRed : kBlue));
        EXPECT_THAT(picture.At(275, 30), IsColor(sorts ? kRed : kBlack));
        EXPECT_THAT(picture.At(225, 30), IsColor(kRed));
    }
}

TEST_F(CanvasPictureTest, MeshesThatJoinAnEarlierDrawKeepTheirPlaces) {
    // Two looks row by row: every other mesh goes back past a draw of the other look to join its own.
    std::vector<Image*> rows;
    for (int row = 0; row < 8; ++row) {
        const Rect place{10, 10 + row * 20.f, 100, 16};
        // The disc brings a second texture, so red and blue rows cannot share one draw.
        rows.push_back(row % 2 == 0 ? &PutImage(canvas, place, kRed) : &PutImage(canvas, place, kBlue, Disc()));
    }
    const auto expectRows = [&](const Picture& picture) {
        for (int row = 0; row < 8; ++row) {
            EXPECT_THAT(picture.At(60, 18 + row * 20), IsColor(rows[row]->color())) << row;
            // Rows are 16 high and 20 apart, so this point falls into the gap above each row,
            // where a misplaced mesh would show.
            EXPECT_THAT(picture.At(60, 28 + row * 20), IsColor(kBlack)) << row;
        }
    };
    expectRows(Shoot());
    rows[3]->SetColor(kGreen);
    rows[4]->gameObject().SetActive(false);
    // The hidden row must now show what lies behind it, so the backdrop's colour is expected in
    // its place.
    rows[4] = &backdrop;
    expectRows(Shoot());
}

TEST_F(CanvasPictureTest, ChineseTextWithMarkupAndEffects) {
    OpenScreen(640, 300);
    PutText(canvas, {10, 190, 400, 100},
            "歡迎來到卡維斯大陸！這裡有<color=#FF0000FF>繁體中文</color>、<b>粗體 Bold</b>、<i>斜體 Italic</i>與"
            "<size=32>大字</size>，句子會在適當的地方換行。");
    Text& title = PutText(canvas, {420, 190, 210, 100}, "勝利", 64);
    title.SetAlignment(TextAnchor::MiddleCenter);
    title.gameObject().AddComponent<Outline>().SetEffectColor(kBlue);
    PutText<HyperText>(canvas, {10, 140, 600, 30}, R"(你獲得了<a name="7">[屠龍寶劍]</a>。)").SetLinkColor(kGreen);
    PutText(canvas, {10, 10, 620, 120}, "The quick brown fox jumps over the lazy dog. 0123456789 鬱龜靈鑰匙", 14);

    const Picture picture = Shoot("text");
    // Glyph edges are blended and their pixel counts depend on the font, so the counts here are
    // lower bounds and not exact values.
    EXPECT_GT(picture.Count(IsColor(kRed, 40), PixelRect{250, 260, 100, 30}), 150);
    EXPECT_GT(picture.Count(IsColor(kBlue, 40), PixelRect{455, 200, 140, 80}), 500);
    EXPECT_GT(picture.Count(IsColor(Color::white()), PixelRect{455, 200, 140, 80}), 1500);
    EXPECT_GT(picture.Count(IsColor(kGreen), PixelRect{90, 140, 100, 30}), 90);
    // The strip lies between the wrapped text, which ends at x = 410, and the centred title, whose
    // two glyphs of 64 start near 461. Anything in it means that a line was not wrapped.
    EXPECT_EQ(picture.Count(Not(IsColor(kBlack)), PixelRect{411, 190, 40, 110}), 0);
}

TEST_F(CanvasPictureTest, GlyphsAreEquallySharpAtEveryScaleAndPlace) {
    // With a tolerance of 1 just the fully covered pixels count, so any blur at the edges lowers
    // the number.
    const auto solidPixels = [&] { return Shoot().Count(IsColor(Color::white(), 1)); };
    Text& label = PutText(canvas, {10, 10, 100, 60}, "國", 45);
    const int reference = solidPixels();
    // Without this check, a glyph that is missing each time would pass as equally sharp.
    ASSERT_GT(reference, 300);
    label.rectTransform().SetAnchoredPosition({60.5f, 40.37f});
    EXPECT_EQ(solidPixels(), reference);
    canvas.SetScaleFactor(1.5f);
    // 30 units at a scale of 1.5 make the same 45 pixels, so the glyph must be drawn at its final
    // size and not enlarged from 30.
    label.SetFontSize(30);
    EXPECT_EQ(solidPixels(), reference);
}

TEST_F(CanvasPictureTest, ALabelStaysIntactWhileThousandsOfGlyphsPassThroughTheAtlas) {
    PutText(canvas, {10, 10, 300, 40}, "不變的文字", 30);
    const Picture before = Shoot();
    // Placed outside the visible screen, so its glyphs load the atlas without changing the
    // picture.
    Text& busy = PutText(canvas, {1000, 0, 100, 100}, "", 100);
    // The box is far too low for 250 glyphs of this size; overflow keeps the lines that do not
    // fit.
    busy.SetVerticalOverflow(VerticalWrapMode::Overflow);
    for (char32_t code = 0x4E00; code < 0x4E00 + 2000;) {
        std::string text;
        // The code goes on counting across rounds, so eight texts of 250 ask for 2000 different
        // glyphs.
        for (int i = 0; i < 250; ++i) AppendCodePoint(text, code++);
        busy.SetText(text);
        ASSERT_TRUE(std::ranges::equal(Shoot().bytes(), before.bytes()));
    }
}

}  // namespace
}  // namespace kavrix::test
