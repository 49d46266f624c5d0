/*
 * Checks the vertices, texture coordinates and counts that ImageMesh writes for sliced, tiled and
 * filled sprites. Expected numbers come from a 10 x 10 sprite whose alpha coordinates are always
 * 0.5 plus half the colour coordinates, so both textures are checked against the same geometry.
 * Quads have four vertices, the first at the lower left and the third at the upper right. One
 * VertexHelper is often reused, which relies on each generator starting it afresh.
 */
#include "engine/canvas/image_mesh.h"

#include <gtest/gtest.h>

#include "engine/canvas/vertex_helper.h"

namespace kavrix {
namespace {

// A sprite of 10 x 10 pixels that fills its texture, with an alpha sprite in the upper right quarter of another.
ImageMesh Square(Rect rect) {
    // Outer and inner coordinates are equal because there is no border; tests that need one set it
    // themselves.
    return {.rect = rect,
            .spriteSize = {10, 10},
            .colorUv = {{0, 0, 1, 1}, {0, 0, 1, 1}},
            .alphaUv = {{0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}}};
}

// True if a triangle with clockwise corners has the point strictly inside. Triangles wound the
// other way never match, so the winding is tested as well, and a point on an edge counts as
// outside.
bool Covers(const VertexHelper& mesh, Vector2 point) {
    const auto side = [&](size_t from, size_t to) {
        const Vector2 a = mesh.vertices()[mesh.indices()[from]].position.xy();
        const Vector2 b = mesh.vertices()[mesh.indices()[to]].position.xy();
        return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    };
    for (size_t i = 0; i < mesh.indices().size(); i += 3) {
        if (side(i, i + 1) < 0 && side(i + 1, i + 2) < 0 && side(i + 2, i) < 0) return true;
    }
    return false;
}

TEST(ImageMesh, MarginsStayEmptyAndAPreservedAspectIsPlacedByThePivot) {
    ImageMesh image{.rect = {0, 0, 100, 200}, .pivot = {0, 1}, .spriteSize = {20, 10}, .margins = {2, 0, 4, 5}};
    // Margins scale with the sprite: 2 of 20 pixels on the left become 10 of 100, 4 on the right
    // end the picture at 80, and 5 of 10 at the top end it at 100 of 200.
    EXPECT_EQ(image.GetDrawingDimensions(false), Rect::MinMaxRect(10, 0, 80, 100));
    // Keeping 2:1 gives a height of 50, and the pivot at the top places it from 150 to 200. The
    // top margin takes half of that, leaving 150 to 175.
    EXPECT_EQ(image.GetDrawingDimensions(true), Rect::MinMaxRect(10, 150, 80, 175));
}

TEST(ImageMesh, SlicesGoColumnByColumnAndBordersShrinkToFit) {
    ImageMesh image = Square({0, 0, 20, 100});
    // Left and right ask for 30 + 10 in a width of 20, so both are halved to 15 and 5. Bottom and
    // top fit and stay 2 and 3.
    image.border = {30, 2, 10, 3};
    image.colorUv.inner = Rect::MinMaxRect(0.25f, 0.25f, 0.75f, 0.75f);
    VertexHelper mesh;
    image.GenerateSlicedSprite(mesh);
    ASSERT_EQ(mesh.currentVertCount(), 36);
    // Vertex 6 is the upper right corner of the second quad, the middle of the left column: x 15,
    // y 100 - 3 = 97.
    EXPECT_EQ(mesh.vertices()[6].position, (Vector3{15, 97}));
    EXPECT_EQ(mesh.vertices()[6].uv0, (Vector2{0.25f, 0.75f}));

    // Without the centre, eight quads remain: 32 vertices and 48 indices.
    image.fillCenter = false;
    image.GenerateSlicedSprite(mesh);
    EXPECT_EQ(mesh.currentVertCount(), 32);
    EXPECT_EQ(mesh.currentIndexCount(), 48);
}

TEST(ImageMesh, TheLastTileIsClippedInBothTextures) {
    VertexHelper mesh;
    Square({0, 0, 25, 10}).GenerateTiledSprite(mesh);
    ASSERT_EQ(mesh.currentVertCount(), 12);
    // Tiles of 10 fill 25 as 10, 10 and 5. The last is cut in half, so u ends at 0.5, and in the
    // alpha texture at 0.5 + 0.5 / 2 = 0.75.
    EXPECT_EQ(mesh.vertices()[10], (UIVertex{{25, 10}, {}, {0.5f, 1}, {0.75f, 1}}));
}

TEST(ImageMesh, TilesWithoutAPositiveSizeSpanTheCentre) {
    // Borders of 5 leave a centre tile of 10 - 5 - 5 = 0 pixels, and borders of 8 leave -6.
    // Neither can be repeated, so the mesh falls back to nine quads.
    for (const float border : {5.f, 8.f}) {
        ImageMesh image = Square({0, 0, 100, 100});
        image.border = Vector4::one() * border;
        VertexHelper mesh;
        image.GenerateTiledSprite(mesh);
        EXPECT_EQ(mesh.currentVertCount(), 36) << border;
    }
}

TEST(ImageMesh, TinyTilesGrowUntilTheMeshHoldsThem) {
    // At 10 pixels a tile, the first size alone would need 250,000 tiles, and the area of the last
    // overflows a float. The tiles must grow, but not so far that the detail is lost, and the last
    // one must still reach the right edge.
    for (const Vector2 size : {Vector2{5000, 5000}, {1e9f, 5}, {3e38f, 3e38f}}) {
        ImageMesh image = Square({0, 0, size.x, size.y});
        VertexHelper mesh;
        image.GenerateTiledSprite(mesh);
        ASSERT_GT(mesh.currentVertCount(), 50000) << size.ToString();
        EXPECT_NEAR(mesh.vertices()[mesh.currentVertCount() - 2].position.x / size.x, 1, 1e-4);
    }
}

TEST(ImageMesh, BarsGrowFromTheirOriginInBothTextures) {
    VertexHelper mesh;
    // Origin 2 still grows from the left. The bar ends at 25 of 100, so u is 0.25, or 0.5 + 0.25 /
    // 2 = 0.625 in the alpha texture.
    Square({0, 0, 100, 40}).GenerateFilledSprite(mesh, false, {FillMethod::Horizontal, 2, true, 0.25f});
    EXPECT_EQ(mesh.vertices()[2], (UIVertex{{25, 40}, {}, {0.25f, 1}, {0.625f, 1}}));
    // Growing down from the top, a quarter of 40 leaves the lower edge at 30.
    Square({0, 0, 100, 40}).GenerateFilledSprite(mesh, false, {FillMethod::Vertical, 1, true, 0.25f});
    EXPECT_EQ(mesh.vertices()[0], (UIVertex{{0, 30}, {}, {0, 0.75f}, {0.5f, 0.875f}}));
    // An amount this small draws nothing, and the previous bar must be gone from the mesh.
    Square({0, 0, 100, 40}).GenerateFilledSprite(mesh, false, {FillMethod::Vertical, 1, true, 0.0005f});
    EXPECT_EQ(mesh.currentVertCount(), 0);
}

TEST(ImageMesh, RadialFillsCoverExactlyTheSweptAngle) {
    struct Sweep {
        FillMethod method;
        int origin;
        Rect rect;    // around the centre of the turn
        float start;  // where a clockwise sweep begins, in degrees from +x
        float range;
    };
    using enum FillMethod;
    // Every rect holds the turning centre at (0, 0): in a corner for 90 degrees, in the middle of
    // a side for 180 and in its own middle for 360.
    const Sweep sweeps[] = {
        {Radial90, 0, {0, 0, 1, 1}, 90, 90},      {Radial90, 1, {0, -1, 1, 1}, 0, 90},
        {Radial90, 2, {-1, -1, 1, 1}, 270, 90},   {Radial90, 3, {-1, 0, 1, 1}, 180, 90},
        {Radial180, 0, {-1, 0, 2, 1}, 180, 180},  {Radial180, 1, {0, -1, 1, 2}, 90, 180},
        {Radial180, 2, {-1, -1, 2, 1}, 0, 180},   {Radial180, 3, {-1, -1, 1, 2}, 270, 180},
        {Radial360, 0, {-1, -1, 2, 2}, 270, 360}, {Radial360, 1, {-1, -1, 2, 2}, 0, 360},
        {Radial360, 2, {-1, -1, 2, 2}, 90, 360},  {Radial360, 3, {-1, -1, 2, 2}, 180, 360},
    };
    VertexHelper mesh;
    for (const auto& [method, origin, rect, start, range] : sweeps) {
        for (const bool clockwise : {true, false}) {
            for (const float amount : {0.1f, 0.4f, 0.5f, 0.85f}) {
                Square(rect).GenerateFilledSprite(mesh, false, {method, origin, clockwise, amount});
                // Samples the arc at shares that never meet a tested amount, since a point on the
                // cut edge would be ambiguous.
                for (float share = 0.013f; share < 1; share += 0.04f) {
                    // Counterclockwise sweeps start at the other end of the range. For a start of
                    // 90 and a range of 90, share 0.413 is at about 52.8 degrees clockwise and
                    // 37.2 counterclockwise; both must be filled at amount 0.5 but not at 0.4.
                    const float angle = (start - range * (clockwise ? share : 1 - share)) * Mathf::Deg2Rad;
                    ASSERT_EQ(Covers(mesh, Vector2{std::cos(angle), std::sin(angle)} * 0.9f), share < amount)
                        << range << " origin " << origin << " clockwise " << clockwise << " at " << share;
                }
                // Cutting the shape must not stretch the texture, so the coordinates of each
                // vertex stay proportional to its place in the rect.
                for (const UIVertex& vertex : mesh.vertices()) {
                    EXPECT_NEAR(vertex.uv0.x, (vertex.position.x - rect.x) / rect.width, 1e-5);
                    EXPECT_NEAR(vertex.uv1.y, 0.5f + (vertex.position.y - rect.y) / rect.height / 2, 1e-5);
                }
            }
        }
    }
}

}  // namespace
}  // namespace kavrix
