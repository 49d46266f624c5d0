/*
 * Measures a frame that draws 2,000 cubes through a camera with a light, a gizmo and an image
 * pass. It first counts the allocations of a steady frame, then compares frames with the cubes
 * behind the camera to frames with them in front.
 */
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_texture.h"
#include "engine/render/shape_batch.h"
#include "support/bench.h"

namespace kavrix {
namespace {

constexpr int kCubes = 2000;

// Copies the picture unchanged, so the frame includes the route through an image pass but no
// effect of its own.
struct CopyPass : Behaviour, ImagePass {
    void OnRenderImage(const std::shared_ptr<RenderTexture>& from, const std::shared_ptr<RenderTexture>& to) override {
        Graphics::Blit(from.get(), to);
    }
};

void AddCubes() {
    for (int i = 0; i < kCubes; ++i) {
        GameObject& cube = GameObject::Create();
        // Spreads the cubes over x from -20 to 19, y from -3 to 3 and z from 50 to just under 100,
        // all ahead of the unturned camera.
        cube.transform().SetPosition({i % 40 - 20.f, i % 7 - 3.f, 50 + i / 40.f});
        cube.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMesh(PrimitiveType::Cube));
        cube.AddComponent<MeshRenderer>().SetSharedMaterial(DefaultMaterial());
    }
}

const bench::Case kFrame("engine/render", [](bench::Report& report) {
    Engine engine;
    AddCubes();
    auto& camera = GameObject::Create().AddComponent<Camera>();
    camera.gameObject().AddComponent<Light>();
    camera.gameObject().AddComponent<CopyPass>();
    camera.SetDrawGizmos(true);
    const Gizmo gizmo([](ShapeBatch& shapes) { shapes.WireBox({}, Vector3::one(), Color::red()); });
    const auto frame = [&] { engine.Tick(); };

    // The first frames may still create resources and grow buffers, which a steady frame should
    // not.
    for (int i = 0; i < 3; ++i) frame();
    RenderDevice::Current().ResetStats();
    report.Figure("allocations of a steady frame of 2,000 meshes", bench::CountAllocations(frame), 0);
    if (RenderDevice::Current().stats().drawCalls < kCubes) report.Fail("steady frame", "the meshes were not drawn");

    report.Ratio("frame of 2,000 meshes out of view, against in view", 0.5, frame, frame,
                 {.beforeOurs =
                      [&] {
                          // A half turn about the vertical axis puts all the cubes behind the
                          // camera.
                          camera.transform().SetEulerAngles({0, 180, 0});
                      },
                  .beforeReference = [&] { camera.transform().SetEulerAngles({}); }});
});

}  // namespace
}  // namespace kavrix
