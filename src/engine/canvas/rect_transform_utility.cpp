/*
 * Casts a ray from a screen point onto a rectangle's plane, then expresses the hit in the
 * rectangle's local space, where it can be tested against the rectangle. Each of the three tests
 * builds on the one before. World points can also be taken back to the screen, and a tree of
 * rectangles measured as one box.
 */
#include "engine/canvas/rect_transform_utility.h"

#include "engine/canvas/rect_transform.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace kavrix {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    // Without a camera, screen coordinates serve as world coordinates, as they do in
    // WorldToScreenPoint.
    const Ray ray = camera ? camera->ScreenPointToRay(ToVector3(screenPoint)) : Ray{ToVector3(screenPoint)};
    const Vector3 normal = rect.forward();
    // A ray parallel to the plane divides by zero, and the infinity or NaN that results counts as
    // a miss below.
    const float distance = Vector3::Dot(rect.position() - ray.origin, normal) / Vector3::Dot(ray.direction, normal);
    // An overlay has no eye, so nothing is behind it.
    const bool hit = std::isfinite(distance) && (distance >= 0 || !camera);
    worldPoint = hit ? ray.GetPoint(distance) : Vector3::zero();
    return hit;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    // Set first, so that a failure leaves zero rather than the caller's old value.
    localPoint = {};
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // Solved in the plane alone, which also serves a rectangle whose z scale is 0.
    const Vector3 right = rect.TransformVector(Vector3::right());
    const Vector3 up = rect.TransformVector(Vector3::up());
    // The offset is x * right + y * up, and crossing it with one axis removes that axis's share.
    // With right (2, 0, 0), up (0, 1, 0) and offset (6, 3, 0), both products are 12 and the
    // squared normal is 4, giving (3, 3).
    const Vector3 normal = Vector3::Cross(right, up);
    const Vector3 offset = world - rect.position();
    const Vector2 local =
        Vector2{Vector3::Dot(Vector3::Cross(offset, up), normal), Vector3::Dot(Vector3::Cross(right, offset), normal)} /
        normal.sqrMagnitude();
    // If right or up has collapsed to zero length, the normal is zero and the division yields no
    // finite point.
    if (IsFinite(local)) localPoint = local;
    return IsFinite(local);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    return (camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint).xy();
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child) {
    const Matrix4x4 toRoot = root.worldToLocalMatrix();
    std::optional<Bounds> bounds;
    for (const auto& rect : child.GetComponentsInChildren<RectTransform>()) {
        for (const Vector3& corner : rect->GetWorldCorners()) {
            const Vector3 point = toRoot.MultiplyPoint3x4(corner);
            // The first corner starts the box. A default box would draw the root's origin into the
            // result, even when the rectangles lie far from it.
            if (!bounds) bounds = Bounds{point};
            bounds->Encapsulate(point);
        }
    }
    // With no rectangle found, the answer is a default box.
    return bounds.value_or(Bounds{});
}

void RectTransformUtility::Describe(Type<RectTransformUtility>& type) {
    type.Static("ScreenPointToWorldPointInRectangle", &ScreenPointToWorldPointInRectangle)
        .Static("ScreenPointToLocalPointInRectangle", &ScreenPointToLocalPointInRectangle)
        .Static("RectangleContainsScreenPoint", &RectangleContainsScreenPoint)
        .Defaults(nullptr)
        .Static("WorldToScreenPoint", &WorldToScreenPoint)
        .Static("CalculateRelativeRectTransformBounds", &CalculateRelativeRectTransformBounds);
}

}  // namespace kavrix
