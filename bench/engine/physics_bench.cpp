/*
 * Measures how the cost of a ray cast grows with the number of triangles. Two grounds of the same
 * shape, one a hundred times finer, lie in one scene on separate layers, and the same fixed rays
 * are cast at each. Every ray must hit both before the times are compared.
 */
#include <random>

#include "engine/engine.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "support/bench.h"

namespace kavrix {
namespace {

constexpr float kSide = 1000;
constexpr int kRays = 1000;

// The same hills at any resolution, two triangles to a cell.
void AddHills(int columns, int rows, int layer) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const float x = kSide * column / columns, z = kSide * row / rows;
            // A row holds columns + 1 vertices, so the one above is that far ahead: with 25
            // columns, vertex 0 has 26 above it.
            const int here = static_cast<int>(vertices.size()), above = here + columns + 1;
            vertices.push_back({x, 20 * std::sin(x / 90) * std::cos(z / 70), z});
            // The last row and column only close the cells before them and start none of their
            // own.
            if (row == rows || column == columns) continue;
            triangles.insert(triangles.end(), {here, above, above + 1, above + 1, here + 1, here});
        }
    }
    const auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    GameObject& ground = GameObject::Create();
    ground.SetLayer(layer);
    ground.AddComponent<MeshCollider>().SetSharedMesh(mesh);
}

// Every other one falls straight down, as for a height; the rest slant, as from a camera.
std::vector<Ray> MakeRays() {
    std::mt19937 random(1);
    // Rays aim at points from 100 to 900 at height 0. The hills stay within 20 of that height,
    // where a slanted ray is at most 30 aside of its point, so none can miss the ground.
    std::uniform_real_distribution<float> inland(0.1f * kSide, 0.9f * kSide), aside(-150, 150);
    std::vector<Ray> rays;
    for (int i = 0; i < kRays; ++i) {
        const Vector3 back = i % 2 ? Vector3{aside(random), 100, aside(random)} : Vector3{0, 10000, 0};
        rays.push_back({Vector3{inland(random), 0, inland(random)} + back, -back.normalized()});
    }
    return rays;
}

const bench::Case kRayCast("engine/physics", [](bench::Report& report) {
    constexpr int kFine = 8, kCoarse = 9;
    Engine engine;
    AddHills(250, 200, kFine);
    AddHills(25, 20, kCoarse);
    const std::vector<Ray> rays = MakeRays();
    const auto cast = [&](int layer) {
        int hits = 0;
        // The mask holds a single layer, so the other ground in the same place is ignored.
        for (const Ray& ray : rays) hits += Physics::Raycast(ray, Mathf::Infinity, 1 << layer).has_value();
        return hits;
    };

    if (cast(kFine) != kRays || cast(kCoarse) != kRays) report.Fail("ray cast", "a ray fell through the ground");
    // 250 * 200 * 2 triangles against 25 * 20 * 2; a search that tried each triangle would take
    // about a hundred times as long, not four.
    report.Ratio(
        "ray cast against 100,000 triangles, over 1,000", 4, [&] { bench::Keep(cast(kFine)); },
        [&] { bench::Keep(cast(kCoarse)); });
    report.Figure("allocations of 1,000 ray casts", bench::CountAllocations([&] { cast(kFine); }), 0);
});

}  // namespace
}  // namespace kavrix
