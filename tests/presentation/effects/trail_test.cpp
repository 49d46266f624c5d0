/*
 * Moves a hilt and the tip that hangs on it, and checks the ribbon mesh that FXTrail builds
 * between the two. Restart sets the painting method and the spacing and switches the trail off and
 * on, then a test moves the hilt, runs frames and reads the result through mesh(). The last test
 * renders a swing and compares pixels instead.
 */
#include "presentation/effects/effect_stage.h"
#include "presentation/effects/fx_trail.h"

namespace kavrix::test {
namespace {

class TrailTest : public EffectStage {
protected:
    TrailTest() {
        trail.hardpointStart = hilt;
        trail.hardpointEnd = tip;
        tip.transform().SetLocalPosition({0, 60, 0});
        trail.material = Paint(Color::white(), Shader::kParticlesAlpha);
    }

    void Restart(TrailType method, float spacing) {
        trail.trailPaintingMethods = method;
        trail.spacing = spacing;
        trail.gameObject().SetActive(false);
        trail.gameObject().SetActive(true);
        RunFrames();
    }

    const Mesh& mesh() { return *trail.GetComponent<MeshFilter>()->sharedMesh(); }

    GameObject& hilt = GameObject::Create();
    // Declared after hilt, whose transform it takes as its parent, so moving or turning the hilt
    // carries both ends along.
    GameObject& tip = GameObject::Create("Tip", &hilt.transform());
    FXTrail& trail = GameObject::Create().AddComponent<FXTrail>();
};

TEST_F(TrailTest, EachMethodAddsItsSections) {
    using enum TrailType;
    // A section has 3 vertices, and two neighbouring sections are joined by 4 triangles, so 4
    // sections give 12 vertices and 3 * 12 = 36 indices. In the last case 100 / 1e-9 would ask for
    // 1e11 sections, and the count has to stop at 1001.
    const struct {
        TrailType method;
        float spacing, move;
        int sections;
    } cases[] = {{OnlyCountPosition, 0.1f, 0.3f, 0},
                 {OnlyCountPosition, 0.1f, 0.35f, 2},
                 {EasyInterpolated, 0.1f, 0.35f, 4},
                 {Interpolated, 0.1f, 0.35f, 4},
                 {Interpolated, 0, 5, 2},
                 {EasyInterpolated, 0, 5, 2},
                 {Interpolated, 0, 0, 0},
                 {TypeNone, 0.1f, 5, 0},
                 {Interpolated, 1e-9f, 100, 1001}};
    for (const auto& each : cases) {
        Restart(each.method, each.spacing);
        EXPECT_EQ(mesh().vertexCount(), 0);
        hilt.transform().Translate({each.move, 0, 0});
        RunFrames();
        EXPECT_EQ(mesh().vertexCount(), each.sections * 3) << static_cast<int>(each.method) << " " << each.move;
        EXPECT_EQ(std::ssize(mesh().indices()), std::max(each.sections - 1, 0) * 12);
    }
}

TEST_F(TrailTest, SectionsRunFromOldToNew) {
    Restart(TrailType::EasyInterpolated, 1);
    hilt.transform().Translate({2, 0, 0});
    tip.transform().SetLocalPosition({0, 90, 0});
    RunFrames();
    ASSERT_EQ(mesh().vertexCount(), 9);
    // Vertices 5 and 8 are the last ones of sections 1 and 2 (1 * 3 + 2 and 2 * 3 + 2). Their
    // height grows by 10 a section, a third of the tip's rise from 60 to 90.
    EXPECT_LT(Vector3::Distance(mesh().vertices()[5], {1, 70, 0}), 1e-3f);
    EXPECT_LT(Vector3::Distance(mesh().vertices()[8], {2, 80, 0}), 1e-3f);
    // The first coordinate runs from 1 at the oldest section to 0 at the newest, the second across
    // the ribbon from 0 to 1.
    EXPECT_EQ(mesh().uv()[1], (Vector2{1, 0.5f}));
    EXPECT_EQ(mesh().uv()[8], (Vector2{0, 1}));
    EXPECT_THAT(std::span(mesh().indices()).first(6), testing::ElementsAre(8, 5, 7, 7, 5, 4));
}

TEST_F(TrailTest, ASwingLeavesARibbonThatFades) {
    trail.Duration = 0.25f;
    trail.alphaDecay = 1;
    trail.color = Color::cyan();
    trail.transform().SetPosition({40, 40, 0});
    hilt.transform().SetPosition({160, 60, 0});
    hilt.transform().SetEulerAngles({0, 0, 90});
    Restart(TrailType::Interpolated, 2);
    for (int frame = 0; frame < 12; ++frame) {
        // Twelve turns of 15 degrees swing the tip half a circle from the left of the hilt to its
        // right, so the left part of the ribbon is older and must be dimmer.
        hilt.transform().Rotate({0, 0, -15});
        RunFrames();
    }
    const Picture picture = Shoot("trail");
    EXPECT_GT(picture.At(195, 80).g, 200);
    EXPECT_THAT(picture.At(125, 80).g, testing::AllOf(testing::Gt(40), testing::Lt(140)));
    // 70 above the hilt, where a tip 60 away from it never comes.
    EXPECT_THAT(picture.At(160, 130), IsColor(Color::black()));

    DestroyImmediate(tip);
    RunSeconds(0.4f);
    EXPECT_FALSE(trail.generateTrail);
    EXPECT_EQ(mesh().vertexCount(), 0);
}

}  // namespace
}  // namespace kavrix::test
