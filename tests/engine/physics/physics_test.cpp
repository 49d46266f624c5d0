/*
 * Rays are cast through Physics, at single colliders and from Lua, and the hits are checked
 * against values worked out by hand or against each other. Down starts at height 100, so a hit's
 * distance is 100 minus the height of the surface. AddMesh supplies a mesh collider with its mesh
 * through a MeshFilter on the same object. Poses, meshes and flags change between casts with no
 * refresh call, so a cast has to see the scene as it is at that moment.
 */
#include "engine/physics/physics.h"

#include <random>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

using RayCasts = EngineTest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

Ray Down(float x, float z) { return {{x, 100, z}, Vector3::down()}; }

// -1 for a miss.
float DistanceOf(const Ray& ray, float maxDistance = Mathf::Infinity, int mask = Physics::AllLayers) {
    // No real hit can be mistaken for a miss, since distances along a ray are not negative.
    const auto hit = Physics::Raycast(ray, maxDistance, mask);
    return hit ? hit->distance : -1;
}

MeshCollider& AddMesh(std::shared_ptr<Mesh> mesh) {
    GameObject& object = GameObject::Create();
    object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    return object.AddComponent<MeshCollider>();
}

TEST_F(RayCasts, EachShapeIsHitOnItsOutsideOnly) {
    struct Case {
        const char* collider;
        Ray ray;
        float distance;
        Vector3 normal;
    };
    // The negative height counts as 4, so the box spans y from -1 to 3 and a ray from 100 travels
    // 97. The ray with direction (7, 0, 0) goes from x = -9 to the face at -1 and reports 8:
    // distance is in world units, not in lengths of the direction.
    const char* box = R"("Engine.BoxCollider", "center": [0, 1, 0], "size": [2, -4, 2])";
    // At x = 3 a sphere of radius 5 is 4 high, which gives 96 and the normal (3, 4, 0) / 5. The
    // point (4, 4) lies 5.66 from the axis and misses.
    const char* sphere = R"("Engine.SphereCollider", "radius": 5)";
    // Direction 0 lays the capsule along x, and the height of 30 includes the caps: the straight
    // part ends at x = 10, the tip at 15. At x = -13 the ray meets a cap 3 beyond its centre,
    // hence the -0.6 in the normal.
    const char* capsule = R"("Engine.CapsuleCollider", "radius": 5, "height": 30, "direction": 0)";
    // This text is not JSON but a mark that the loop compares by pointer, which works because the
    // plane cases hold this very pointer.
    const char* plane = "the plane mesh";
    const Case cases[] = {
        {box, Down(0.9f, 0), 97, Vector3::up()},
        {box, {{-9, 2, 0}, {7, 0, 0}}, 8, Vector3::left()},
        {box, Down(1.1f, 0), -1},
        {box, {{}, Vector3::up()}, -1},
        {sphere, Down(3, 0), 96, {0.6f, 0.8f, 0}},
        {sphere, {{0, 10000, 4}, Vector3::down()}, 9997, {0, 0.6f, 0.8f}},
        {sphere, Down(4, 4), -1},
        {sphere, {{0, 6, 0}, Vector3::up()}, -1},
        {capsule, Down(9, 3), 96, {0, 0.8f, 0.6f}},
        {capsule, Down(-13, 0), 96, {-0.6f, 0.8f, 0}},
        {capsule, {{20, 0, 0}, Vector3::left()}, 5, Vector3::right()},
        {capsule, Down(14, 4), -1},
        {capsule, {{}, Vector3::right()}, -1},
        {plane, Down(1, -4), 100, Vector3::up()},
        {plane, Down(0, 0), 100, Vector3::up()},
        {plane, Down(5.1f, 0), -1},
        {plane, {{0, -1, 0}, Vector3::up()}, -1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.collider + (" " + each.ray.ToString()));
        GameObject& object = each.collider == plane
                                 ? AddMesh(PrimitiveMesh(PrimitiveType::Plane)).gameObject()
                                 : Spawn(R"({"components": [{"type": )" + std::string(each.collider) + "}]}");
        // A miss turns into distance -1 with a zero normal, which equals the normal left out of
        // the miss cases.
        const RaycastHit hit = Physics::Raycast(each.ray).value_or(RaycastHit{.distance = -1});
        EXPECT_NEAR(hit.distance, each.distance, 1e-3);
        EXPECT_LT(Vector3::Distance(hit.normal, each.normal), 1e-3);
        // The shape has to go at once, or it would stand in the way of the next case's ray.
        DestroyImmediate(object);
    }
}

TEST_F(RayCasts, ACubeMeshAndABoxAgreeUnderShearAndMirroring) {
    Transform& parent = GameObject::Create().transform();
    // Uneven scale above a rotated child shears the child, and the single negative factor mirrors
    // it, which would turn normals inwards if it were ignored.
    parent.SetLocalPose({3, 1, -2}, Quaternion::Euler(10, 70, 0), {-8, 3, 5});
    MeshCollider& mesh = AddMesh(PrimitiveMesh(PrimitiveType::Cube));
    auto& box = mesh.gameObject().AddComponent<BoxCollider>();
    mesh.transform().SetParent(parent, false);
    mesh.transform().SetLocalEulerAngles({30, 0, 40});

    // The fixed seed repeats the random sequence, and braces evaluate the calls of `any` from left
    // to right, so a failing index can be reproduced.
    std::mt19937 random(7);
    const auto any = [&] { return std::uniform_real_distribution<float>(-1, 1)(random); };
    for (int i = 0; i < 200; ++i) {
        const Vector3 origin = Vector3{any(), any(), any()}.normalized() * 50;
        // Local coordinates stay within 0.4 of the centre of a cube that reaches to 0.5, so each
        // ray aims at the inside and must hit both colliders.
        const Vector3 inside = mesh.transform().TransformPoint(Vector3{any(), any(), any()} * 0.4f);
        const Ray ray{origin, (inside - origin).normalized()};
        const auto onMesh = mesh.Raycast(ray, 100), onBox = box.Raycast(ray, 100);
        ASSERT_TRUE(onMesh && onBox) << i;
        EXPECT_NEAR(onMesh->distance, onBox->distance, 1e-3);
        EXPECT_LT(Vector3::Distance(onMesh->normal, onBox->normal), 1e-3);
        EXPECT_LT(Vector3::Dot(onMesh->normal, ray.direction), 0);
    }
}

TEST_F(RayCasts, FollowObjectsAndMeshesAsTheyChange) {
    // A copy is edited, so the shared primitive keeps its shape for other users.
    const auto mesh = PrimitiveMesh(PrimitiveType::Plane)->Copy();
    MeshCollider& ground = AddMesh(mesh);
    Transform& parent = GameObject::Create().transform();
    ground.transform().SetParent(parent);
    EXPECT_EQ(DistanceOf(Down(8, 0)), -1);
    // The plane reaches to x = 5, so a ray at 8 misses until the doubled width of the parent takes
    // it to 10; the new height of 10 makes the distance 90.
    parent.SetLocalPose({0, 10, 0}, {}, {2, 1, 1});
    EXPECT_NEAR(DistanceOf(Down(8, 0)), 90, 1e-3);

    std::vector<Vector3> raised = mesh->vertices();
    for (Vector3& vertex : raised) vertex.y += 5;
    mesh->SetVertices(raised);
    EXPECT_NEAR(DistanceOf(Down(8, 0)), 85, 1e-3);

    ground.SetEnabled(false);
    EXPECT_EQ(DistanceOf(Down(8, 0)), -1);
    ground.SetEnabled(true);
    parent.gameObject().SetActive(false);
    EXPECT_EQ(DistanceOf(Down(8, 0)), -1);
    parent.gameObject().SetActive(true);
    EXPECT_NEAR(DistanceOf(Down(8, 0)), 85, 1e-3);
    // The shared pointers still hold the mesh here, but a destroyed mesh must no longer be hit.
    DestroyImmediate(mesh);
    EXPECT_EQ(DistanceOf(Down(8, 0)), -1);
}

TEST_F(RayCasts, SenselessRaysAndShapesHitNothing) {
    const auto broken = std::make_shared<Mesh>();
    broken->SetVertices({{0, 0, 0}, {0, 0, 9}, {9, 0, 0}, {kNaN, 0, Mathf::Infinity}});
    // The triangle with the broken vertex comes first, so a hit at 100 shows that it is skipped
    // without spoiling the good triangle after it.
    broken->SetTriangles({0, 1, 3, 0, 1, 2});
    MeshCollider& collider = AddMesh(broken);
    AddMesh(std::make_shared<Mesh>());
    GameObject::Create().AddComponent<SphereCollider>().radius = kNaN;
    GameObject::Create().AddComponent<BoxCollider>().transform().SetLocalScale({});

    EXPECT_NEAR(DistanceOf(Down(1, 1)), 100, 1e-3);
    EXPECT_EQ(DistanceOf(Down(1, 1), kNaN), -1);
    EXPECT_EQ(DistanceOf(Down(kNaN, 1)), -1);
    EXPECT_EQ(DistanceOf({{1, 1, 1}, {}}), -1);
    // Scaled to nothing, the mesh that was hit a moment ago has no surface left.
    collider.transform().SetLocalScale({});
    EXPECT_EQ(DistanceOf(Down(1, 1)), -1);
}

TEST_F(RayCasts, ScriptsCastByLayerAndDistance) {
    // Each ball's height equals its layer, so the tops are at 32, 9 and 1. Mask 256 is 1 << 8 and
    // leaves the ball at 8, whose top is exactly 91 away: a limit of 91 still hits and 90 does
    // not, although the direction has length 2. Raycast returns two values, which both pass into
    // `name`.
    EXPECT_EQ(Lua(R"(
        local V, Physics = Engine.Vector3, Engine.Physics
        for _, layer in ipairs{8, 31, 0} do
            local ball = Engine.GameObject.New("on " .. layer)
            ball.layer = layer
            ball.transform.position = V.New(0, layer, 0)
            ball:AddComponent(Engine.SphereCollider).radius = 1
        end
        local top, down = V.New(0, 100, 0), V.New(0, -2, 0)
        local function name(found, hit) return found and hit.transform.name .. " at " .. hit.point.y or "none" end
        local all = Physics.RaycastAll(Engine.Ray.New(top, down))
        return table.concat({name(Physics.Raycast(top, down)), name(Physics.Raycast(top, down, 91, 256)),
            name(Physics.Raycast(Engine.Ray.New(top, down), 90, 256)), name(Physics.Linecast(top, V.zero, 1)),
            all.Length, all[1].collider.name}, ", "))")
                  .ToString(),
              "on 31 at 32, on 8 at 9, none, on 0 at 1, 3, on 8");
}

}  // namespace
}  // namespace kavrix::test
