/*
 * Runs the gradient, toggle and deforming components against small canvases and checks the
 * colours, texts and vertices that come out. The plain gradient arithmetic is tested by handing a
 * vertex list straight to the component, without a frame. The other tests build objects on the
 * fixture's canvas, then take a picture or run frames, since the components do their work there.
 */
#include "engine/canvas/canvas_renderer.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/render/mesh.h"
#include "support/canvas_builder.h"
#include "support/game/game_test.h"
#include "support/screen_test.h"
#include "ui/animation/gradient_text.h"
#include "ui/animation/ui_image_deform.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;

class MeshEffectsTest : public WithScreen<GameTest> {
protected:
    // What the gradient makes of vertices at these heights.
    static std::vector<Color32> ColorsAt(GradientText& gradient, std::initializer_list<float> heights) {
        VertexHelper mesh;
        // The vertices start with an odd colour and alpha 4, so an expected alpha of 255 shows
        // that the gradient replaces the colour and does not tint it.
        for (const float y : heights) mesh.AddVert({{0, y}, {1, 2, 3, 4}});
        gradient.ModifyMesh(mesh);
        std::vector<Color32> colors;
        for (const UIVertex& vertex : mesh.vertices()) colors.push_back(vertex.color);
        return colors;
    }

    static Color32 Gray(uint8_t level) { return {level, level, level, 255}; }

    Canvas& canvas = MakeCanvas();
};

TEST_F(MeshEffectsTest, GradientColours) {
    auto& gradient = Put<GradientText>(canvas, {});
    // Heights are taken relative to the lowest and highest vertex: 20 lies halfway, and 127.5
    // loses its fraction.
    EXPECT_THAT(ColorsAt(gradient, {10, 20, 30}), ElementsAre(Gray(0), Gray(127), Gray(255)));
    // With no height between the vertices there is nothing to divide by, and both get the start
    // colour.
    EXPECT_THAT(ColorsAt(gradient, {5, 5}), ElementsAre(Gray(0), Gray(0)));
    gradient.Offset = 0.5f;
    // The offset is subtracted from the relative height and the result held at 0: 0, 0.5 and 1
    // become 0, 0 and 0.5.
    EXPECT_THAT(ColorsAt(gradient, {10, 20, 30}), ElementsAre(Gray(0), Gray(0), Gray(127)));
    gradient.Offset = 0;
    gradient.SetGradientColor({255, 0, 0, 255}, {0, 0, 255, 255});
    gradient.SetGray(true);
    // The first colour given belongs to the greatest height. Blue weighs 0.114 * 255 = 29 at the
    // bottom, red 0.299 * 255 = 76 at the top.
    EXPECT_THAT(ColorsAt(gradient, {0, 1}), ElementsAre(Gray(29), Gray(76)));
}

TEST_F(MeshEffectsTest, GradientsRunUpAndToTheRightOnTheScreen) {
    PutImage(canvas, {0, 0, 320, 180}, Color::black());
    for (const auto type : {GradientText::Type::Vertical, GradientText::Type::Horizontal}) {
        const float y = type == GradientText::Type::Vertical ? 90 : 0;
        auto& gradient = PutText(canvas, {20, y, 300, 85}, "國國國國", 70).gameObject().AddComponent<GradientText>();
        gradient.GradientType = type;
        gradient.SetGradientColor({255, 0, 0, 255}, {0, 0, 255, 255});
    }
    const Picture picture = Shoot("gradient-text");
    const auto red = IsColor(Color::red(), 64);
    const auto blue = IsColor(Color::blue(), 64);
    // One rectangle lies in the vertical text, the other in the horizontal one; the black image
    // behind them adds neither red nor blue pixels.
    for (const PixelRect start : {PixelRect{0, 135, 320, 45}, PixelRect{160, 0, 160, 90}}) {
        EXPECT_GT(picture.Count(red, start), 500);
        EXPECT_EQ(picture.Count(blue, start), 0);
    }
    EXPECT_GT(picture.Count(blue, PixelRect{0, 90, 320, 45}), 500);
}

TEST_F(MeshEffectsTest, AGradientFollowsItsToggle) {
    GameObject& tab = Spawn(R"({"rect": {}, "components": [
        {"type": "Engine.Toggle", "isOn": true}, {"type": "Engine.Text", "text": "◆◆◇背包"}, {"type": "Engine.Outline"},
        {"type": "GradientText", "_ToggleComp": "@.", "_OutLineComp": "@.", "_InsertSpace": "◆",
         "OnStartColor": "#ff0000", "OnOutlineColor": "#0000ff"}]})",
                            &canvas.transform());
    // The toggle is on from the start, so its look must be applied without any change of it. Of
    // the two leading marks in the layout one remains when on and none when off.
    RunFrames();
    EXPECT_EQ(tab.GetComponent<Text>()->text(), "◆◇背包");
    EXPECT_EQ(tab.GetComponent<GradientText>()->StartColor, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(tab.GetComponent<Outline>()->effectColor(), Color::blue());

    tab.GetComponent<Toggle>()->SetIsOn(false);
    EXPECT_EQ(tab.GetComponent<Text>()->text(), "◇背包");
    EXPECT_EQ(tab.GetComponent<Outline>()->effectColor(), Color::black());
    DestroyImmediate(tab.GetComponent<GradientText>());
    // A destroyed gradient must no longer hear its toggle, or it would put the mark back.
    tab.GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_EQ(tab.GetComponent<Text>()->text(), "◇背包");
}

TEST_F(MeshEffectsTest, AHandlePullsTheVerticesWithinItsRadius) {
    auto& renderer = Put<CanvasRenderer>(canvas, {0, 0, 100, 200});
    auto& handle = Put<RectTransform>(renderer, {10, 60, 80, 80});
    auto& deform = renderer.gameObject().AddComponent<UIImageDeform>();
    deform.mesh = std::make_shared<Mesh>();
    deform.mesh->SetVertices({{0, 0}, {0.4f, 0}, {0, 0.5f}});
    deform.mesh->SetTriangles({0, 2, 1});
    deform.deformers.resize(2);  // the second has no handle
    deform.deformers[0].transform = handle;
    deform.deformers[0].power = 2;
    deform.deformers[0].WeightValue = 2;
    // These frames run before the handle moves, so they show the rest pose: the mesh is scaled by
    // the rect, 0.4 * 100 = 40.
    RunFrames();
    EXPECT_EQ(renderer.mesh().vertices()[1].position, (Vector3{40, 0}));

    handle.Translate({0, 10, 0});
    RunFrames();
    // The moves fit a weight of (1 - distance / 80) squared, times 2, held to 1. Distance 0 gives
    // the full 10, distance 40 gives 0.25 * 2 = 0.5 and so 5, and distance 100 is out of reach.
    EXPECT_EQ(renderer.mesh().vertices()[0].position, (Vector3{0, 10}));
    EXPECT_EQ(renderer.mesh().vertices()[1].position, (Vector3{40, 5}));
    EXPECT_EQ(renderer.mesh().vertices()[2].position, (Vector3{0, 100}));
}

}  // namespace
}  // namespace kavrix::test
