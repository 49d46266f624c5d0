/*
 * Answers bounds and ray queries for the primitive colliders, working each one out afresh from the
 * transform. Spheres and capsules are reduced to the same world-space shape, a segment with a
 * radius, and so share one ray test. A box stays in its local space, where its faces line up with
 * the axes, and the ray is brought there instead. The distance limit given to Intersect is not
 * used, so a contact may lie beyond it.
 */
#include "engine/physics/primitive_colliders.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Taken per component, so a mirrored scale or a negative size counts like its positive
// counterpart.
Vector3 Abs(Vector3 v) { return Vector3::Max(v, -v); }

// The points within `radius` of a segment, in world space. A sphere is one whose segment has no length.
struct Capsule {
    Vector3 center;
    Vector3 axis = Vector3::up();
    float halfLength = 0;
    float radius = 0;

    Vector3 NearestOnAxis(Vector3 point) const {
        // Relies on a unit-length axis. A point 3 along an axis with halfLength 1 is clamped to 1,
        // the end of the segment; with halfLength 0 the answer is the center.
        return center + axis * Mathf::Clamp(Vector3::Dot(point - center, axis), -halfLength, halfLength);
    }
    // The second value is half the size. For axis (0.6, 0.8, 0), halfLength 2 and radius 1 it is
    // (2.2, 2.6, 1).
    Bounds bounds() const { return {center, Abs(axis * halfLength) + Vector3::one() * radius}; }
};

Capsule ShapeOf(const SphereCollider& sphere) {
    const Vector3 scale = Abs(sphere.transform().lossyScale());
    return {.center = sphere.transform().TransformPoint(sphere.center),
            .radius = std::abs(sphere.radius) * std::max({scale.x, scale.y, scale.z})};
}

Capsule ShapeOf(const CapsuleCollider& capsule) {
    const Transform& pose = capsule.transform();
    const Vector3 scale = Abs(pose.lossyScale());
    // The field can hold any int, and an index outside 0 to 2 would read past the scale; 7 is
    // treated as 2.
    const int along = std::clamp(capsule.direction, 0, 2);
    const float radius = std::abs(capsule.radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vector3 axis;
    axis[along] = 1;
    // Height counts from tip to tip, so the radius comes off each half: height 2 with radius 0.5
    // leaves 0.5. A height below twice the radius would go negative, and is held at 0, which makes
    // a sphere.
    return {pose.TransformPoint(capsule.center), pose.TransformDirection(axis),
            std::max(std::abs(capsule.height) * scale[along] / 2 - radius, 0.0f), radius};
}

// The first t at which `offset + step * t` comes within `radius` of the origin; infinite when it never does.
// Measured back from the nearest approach, which keeps its precision for a ray from far away.
float EnterRadius(Vector3 offset, Vector3 step, float radius) {
    const float stepSquared = step.sqrMagnitude();
    // Happens for a ray parallel to a capsule's axis, whose projected direction vanishes; the
    // division below needs it gone.
    if (stepSquared == 0) return Mathf::Infinity;
    // With offset (-10, 3, 0), step (1, 0, 0) and radius 5, nearest is 10, depthSquared is 25 - 9
    // = 16, and the entry is at 10 - 4 = 6.
    const float nearest = -Vector3::Dot(offset, step) / stepSquared;
    const float depthSquared = radius * radius - (offset + step * nearest).sqrMagnitude();
    // Written as a negation so that NaN counts as a miss too.
    if (!(depthSquared >= 0)) return Mathf::Infinity;
    const float enter = nearest - std::sqrt(depthSquared / stepSquared);
    return enter >= 0 ? enter : Mathf::Infinity;
}

std::optional<RayContact> Enter(const Capsule& capsule, const Ray& ray) {
    // Without this, a ray from within could hit the inner side of an end sphere: from the center
    // along the axis, with halfLength 2 and radius 0.5, it would report 1.5.
    if (Vector3::Distance(ray.origin, capsule.NearestOnAxis(ray.origin)) < capsule.radius) return std::nullopt;

    const Vector3 offset = ray.origin - capsule.center;
    // Flattened along the axis, the endless cylinder becomes a circle, and t keeps its meaning
    // because offset and direction are flattened alike.
    float distance = EnterRadius(Vector3::ProjectOnPlane(offset, capsule.axis),
                                 Vector3::ProjectOnPlane(ray.direction, capsule.axis), capsule.radius);
    // An infinite distance gives infinity or NaN here, and both compare false, so a miss of the
    // side falls through to the ends. A sphere, with halfLength 0, goes there as well.
    const bool onTheSide = std::abs(Vector3::Dot(offset + ray.direction * distance, capsule.axis)) < capsule.halfLength;
    if (!onTheSide) {
        const Vector3 toEnd = capsule.axis * capsule.halfLength;
        distance = std::min(EnterRadius(offset - toEnd, ray.direction, capsule.radius),
                            EnterRadius(offset + toEnd, ray.direction, capsule.radius));
    }
    if (!std::isfinite(distance)) return std::nullopt;
    const Vector3 point = ray.GetPoint(distance);
    return RayContact{distance, (point - capsule.NearestOnAxis(point)).normalized()};
}

std::optional<RayContact> Enter(const Bounds& box, const Ray& ray) {
    if (!box.IntersectRay(ray)) return std::nullopt;
    // Of the three faces that look at the ray, it enters by the one that it crosses last.
    std::optional<RayContact> last;
    // For a box of extents 0.5 at the origin and a ray from (-3, -1, 0) along (1, 0.5, 0), the x
    // face is crossed at 2.5 and the y face at 1, so the ray enters through x with normal (-1, 0,
    // 0).
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces never crosses them, and would divide by zero.
        if (ray.direction[axis] == 0) continue;
        RayContact face;
        face.normal[axis] = -Mathf::Sign(ray.direction[axis]);
        const float plane = box.center[axis] + face.normal[axis] * box.extents[axis];
        face.distance = (plane - ray.origin[axis]) / ray.direction[axis];
        if (!last || face.distance > last->distance) last = face;
    }
    return last;
}

}  // namespace

Bounds BoxCollider::localBox() const { return Bounds::FromSize(center, Abs(size)); }

Bounds BoxCollider::bounds() const { return transform().localToWorldMatrix().MultiplyBounds(localBox()); }

std::optional<RayContact> BoxCollider::Intersect(const Ray& ray, float) const {
    return ToWorld(Enter(localBox(), ToLocal(ray)));
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Extends<Collider>()
        .Field("center", &BoxCollider::center, Stored | Script)
        .Field("size", &BoxCollider::size, Stored | Script);
}

Bounds SphereCollider::bounds() const { return ShapeOf(*this).bounds(); }

std::optional<RayContact> SphereCollider::Intersect(const Ray& ray, float) const { return Enter(ShapeOf(*this), ray); }

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Extends<Collider>()
        .Field("center", &SphereCollider::center, Stored | Script)
        .Field("radius", &SphereCollider::radius, Stored | Script);
}

Bounds CapsuleCollider::bounds() const { return ShapeOf(*this).bounds(); }

std::optional<RayContact> CapsuleCollider::Intersect(const Ray& ray, float) const { return Enter(ShapeOf(*this), ray); }

// Nothing limits direction when it is loaded or set, which is why ShapeOf clamps it at each use.
void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Extends<Collider>()
        .Field("center", &CapsuleCollider::center, Stored | Script)
        .Field("radius", &CapsuleCollider::radius, Stored | Script)
        .Field("height", &CapsuleCollider::height, Stored | Script)
        .Field("direction", &CapsuleCollider::direction, Stored | Script);
}

}  // namespace kavrix
