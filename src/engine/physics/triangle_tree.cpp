/*
 * Casts rays at a mesh through a Bullet triangle tree. Of looks for a live tree of the same mesh
 * and version and otherwise builds one; construction drops unusable triangles, measures the rest
 * and gives Bullet its own copy of the data. Intersect then clips each ray to the measured box
 * before casting. A tree is never updated: a changed mesh gets a new one, while holders of the old
 * keep theirs.
 */
#include "engine/physics/triangle_tree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace kavrix {
namespace {

// The compact form of the tree has only so many bits for a triangle's number.
constexpr std::size_t kMostQuantizedTriangles = std::size_t{1} << (31 - MAX_NUM_PARTS_IN_BITS);
constexpr float kLargestCoordinate = 1e9f;
// Segments begin and end this far, as a share of the mesh's size, beyond what they must reach.
constexpr float kMargin = 0.01f;

// Weak pointers, so that the cache itself keeps no tree alive.
struct SharedTrees {
    std::unordered_map<int, std::weak_ptr<const TriangleTree>> byMeshId;
};

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }

class NearestFrontFace : public btTriangleRaycastCallback {
public:
    NearestFrontFace(Vector3 from, Vector3 to)
        : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}

    // Bullet takes the returned fraction as its new limit and reports later triangles only if they
    // are nearer, so the normal left at the end belongs to the nearest hit.
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = Vector3{hitNormal.x(), hitNormal.y(), hitNormal.z()};
        return fraction;
    }

    std::optional<Vector3> normal;
};

// Three indices each. A corner that is no number, or absurdly far out, would spoil the whole tree.
std::vector<int> UsableTriangles(const Mesh& mesh) {
    // Any comparison with NaN is false, so a NaN corner is dropped along with the distant ones.
    const auto usable = [&](int index) { return mesh.vertices()[index].magnitude() < kLargestCoordinate; };
    const std::vector<int> all = mesh.triangles();
    std::vector<int> kept;
    for (auto corner = all.begin(); corner != all.end(); corner += 3) {
        if (std::all_of(corner, corner + 3, usable)) kept.insert(kept.end(), corner, corner + 3);
    }
    return kept;
}

}  // namespace

// Each member points into those before it.
struct TriangleTree::Shape {
    // Bullet stores the addresses of both arrays without copying them, so the vectors must be
    // built first, outlive the tree and stay where they are. There must be at least one vertex, as
    // front() is taken. All vertices are passed, even those no kept triangle uses, because the
    // indices count from the first.
    Shape(std::vector<Vector3> points, std::vector<int> corners, const Bounds& reach)
        : vertices(std::move(points)),
          indices(std::move(corners)),
          triangles(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                    static_cast<int>(vertices.size()), &vertices.front().x, sizeof(Vector3)),
          tree(&triangles, indices.size() / 3 < kMostQuantizedTriangles, ToBullet(reach.min()), ToBullet(reach.max())) {
    }

    std::vector<Vector3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape tree;
};

std::shared_ptr<const TriangleTree> TriangleTree::Of(const Mesh& mesh) {
    auto& trees = PerRun<SharedTrees>().byMeshId;
    // The lookup adds an empty entry for an unknown mesh; its lock() fails, and the sweep below
    // removes it again.
    if (auto tree = trees[mesh.GetInstanceID()].lock(); tree && tree->Matches(mesh)) return tree;
    // An expired entry still holds the tree's memory, since make_shared puts the object and its
    // counts in one block. Sweeping on a miss also keeps ids of vanished meshes from piling up.
    std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });
    auto tree = std::make_shared<const TriangleTree>(mesh);
    trees[mesh.GetInstanceID()] = tree;
    return tree;
}

TriangleTree::TriangleTree(const Mesh& mesh) : _meshId(mesh.GetInstanceID()), _meshVersion(mesh.version()) {
    std::vector<int> indices = UsableTriangles(mesh);
    // Leaves _shape null, which Intersect takes as nothing to hit.
    if (indices.empty()) return;
    // Measured over the kept corners, so that a dropped vertex cannot stretch the box.
    Vector3 low = mesh.vertices()[indices.front()], high = low;
    for (const int index : indices) {
        low = Vector3::Min(low, mesh.vertices()[index]);
        high = Vector3::Max(high, mesh.vertices()[index]);
    }
    _reach = Bounds::FromMinMax(low, high);
    // Extents (3, 4, 0) have magnitude 5, so each axis gains 0.05; even a flat mesh gets a box
    // with some thickness.
    _reach.extents += Vector3::one() * (_reach.extents.magnitude() * kMargin);
    _shape = std::make_unique<Shape>(mesh.vertices(), std::move(indices), _reach);
}

// Defined here, where Shape is complete, as unique_ptr needs that to delete it.
TriangleTree::~TriangleTree() = default;

bool TriangleTree::Matches(const Mesh& mesh) const {
    return _meshId == mesh.GetInstanceID() && _meshVersion == mesh.version();
}

std::optional<RayContact> TriangleTree::Intersect(const Ray& ray, float maxDistance) const {
    const auto enter = _shape ? _reach.IntersectRay(ray) : std::nullopt;
    if (!enter || !(*enter <= maxDistance)) return std::nullopt;

    // The tree takes a segment, and a short one keeps the precision: only the stretch through the mesh is cast.
    const float across = _reach.size().magnitude() / ray.direction.magnitude();
    // Counted in lengths of the direction, like the distances. With across 5, an entry at 3 and a
    // limit of 4, it is min(5, 1.05) = 1.05.
    const float length = std::min(across, maxDistance - *enter + across * kMargin);
    const Vector3 from = ray.GetPoint(*enter), to = from + ray.direction * length;
    if (!IsFinite(from) || !IsFinite(to) || from == to) return std::nullopt;

    NearestFrontFace face(from, to);
    _shape->tree.performRaycast(&face, face.m_from, face.m_to);
    if (!face.normal) return std::nullopt;
    // The fraction is of the short segment, so it is scaled and shifted back: 0.5 of 1.05 after an
    // entry at 3 gives 3.525.
    return RayContact{*enter + face.m_hitFraction * length, *face.normal};
}

}  // namespace kavrix
