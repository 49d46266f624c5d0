/*
 * Draws ZVK_Image objects on a test canvas and checks the pixels they leave and the material they
 * end up with. The pixel test counts areas of plain colour over a blue background, so its expected
 * numbers follow from the rectangles placed there. The material tests change the images, let
 * frames run and then read what the canvas renderer holds.
 */
#include "ui/image/zvk_image.h"

#include "core/vq_debug.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/canvas/mask.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "support/canvas_builder.h"
#include "support/game/game_test.h"
#include "support/screen_test.h"

namespace kavrix::test {
namespace {

class ZvkImageTest : public WithScreen<GameTest> {
protected:
    // Reads the material handed over for drawing, which the stencil, alpha and grey settings can
    // make different from the one set on the image.
    static std::shared_ptr<Material> MaterialOf(const Graphic& graphic) {
        return graphic.canvasRenderer().GetMaterial();
    }

    Canvas& canvas = MakeCanvas();
};

TEST_F(ZvkImageTest, ShowsGreyAndTakesItsAlphaFromAnotherAtlasAlsoUnderAMask) {
    PutImage(canvas, {0, 0, 320, 180}, Color::blue());
    const auto red = PaintSprite(8, [](int, int) { return Color::red(); });
    // Only the upper right quarter is the alpha sprite; its left half is opaque.
    const auto atlas =
        PaintSprite(16, [](int x, int y) { return y >= 8 && x >= 8 && x < 12 ? Color::white() : Color::black(); });
    const auto alpha = std::make_shared<Sprite>(atlas->texture(), Rect{8, 8, 8, 8});

    PutImage<ZVK_Image>(canvas, {10, 50, 80, 80}, Color::white(), red).SetGrayScaleAmount(1);
    auto& half = PutImage<ZVK_Image>(canvas, {110, 50, 80, 80}, Color::white(), red);
    half.SetAlphaSprite(alpha);
    // The frame is 40 high and its child 80, so the mask halves the child: its opaque left part
    // adds 40 * 40 red pixels, and the rest leaves 40 * 40 green ones.
    auto& frame = PutImage<ZVK_Image>(canvas, {210, 50, 80, 40}, Color::green());
    frame.gameObject().AddComponent<Mask>();
    PutImage<ZVK_Image>(frame, {0, 0, 80, 80}, Color::white(), red).SetAlphaSprite(alpha);

    const Picture picture = Shoot("grey-and-alpha");
    // Red weighs 0.299 in the grey value, and the other two channels add nothing here.
    EXPECT_THAT(picture.At(50, 90), IsColor({0.299f, 0.299f, 0.299f, 1}));
    EXPECT_EQ(picture.Count(IsColor(Color::red()), PixelRect{110, 50, 40, 80}), 40 * 80);
    EXPECT_EQ(picture.Count(IsColor(Color::red())), 40 * 80 + 40 * 40);
    EXPECT_EQ(picture.Count(IsColor(Color::green())), 40 * 40);

    // x = 180 lies in the transparent half, 150 to 190. Clearing the override brings back the
    // alpha sprite set earlier.
    half.SetOverrideSpriteAlpha(PaintSprite(2, [](int, int) { return Color::white(); }));
    EXPECT_THAT(Shoot().At(180, 90), IsColor(Color::red()));
    half.SetOverrideSpriteAlpha(nullptr);
    EXPECT_THAT(Shoot().At(180, 90), IsColor(Color::blue()));
}

TEST_F(ZvkImageTest, ImagesOfOneLookShareAMaterialThatEndsWithItsLastUser) {
    auto& first = PutImage<ZVK_Image>(canvas, {0, 0, 9, 9});
    auto& second = PutImage<ZVK_Image>(canvas, {0, 0, 9, 9});
    auto& plain = PutImage<ZVK_Image>(canvas, {0, 0, 9, 9});
    first.SetGrayScaleAmount(1);
    // 1.9 shares the material of 1, whose name ends in GrayScale:1, while 0.5 gets another.
    second.SetGrayScaleAmount(1.9f);
    plain.SetGrayScaleAmount(0.5f);
    RunFrames();
    const auto grey = MaterialOf(first);
    EXPECT_EQ(MaterialOf(second), grey);
    EXPECT_NE(MaterialOf(plain), grey);
    EXPECT_EQ(grey->name(),
              "Stencil Id:0, Op:Keep, Comp:Equal, WriteMask:0, ReadMask:0, ColorMask:All AlphaClip:False "
              "(Default UI Material) AlphaTexture:" +
                  Texture2D::whiteTexture()->name() + " GrayScale:1");

    first.SetEnabled(false);
    second.SetAllDirty();
    RunFrames(2);
    // The remaining user keeps the material through its own rebuild. Since `grey` is also held
    // here, alive() tells of the engine object's end, not of an empty pointer.
    EXPECT_EQ(MaterialOf(second), grey);
    EXPECT_TRUE(grey->alive());
    Destroy(second.gameObject());
    RunFrames(2);
    EXPECT_FALSE(grey->alive());
}

TEST_F(ZvkImageTest, AMaterialWithoutAStencilIsUsedAsItIsWithAWarning) {
    const auto unlit = Material::Create(Shader::kUnlit);
    unlit->SetName("Glow");
    auto& image = PutImage<ZVK_Image>(canvas, {0, 0, 9, 9});
    image.SetMaterial(unlit);
    RunFrames();
    EXPECT_EQ(MaterialOf(image), unlit);
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains("Material Glow doesn't have _Stencil property"));
    // The image did not create this material, so letting go of it must not destroy it.
    image.SetEnabled(false);
    RunFrames();
    EXPECT_TRUE(unlit->alive());
}

}  // namespace
}  // namespace kavrix::test
