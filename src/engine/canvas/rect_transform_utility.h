// Between the screen and the plane of a rectangle. The camera is the one that draws the canvas; null for an overlay.
#pragma once

#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace kavrix {

class Camera;
class RectTransform;
class Transform;

class RectTransformUtility {
public:
    // False when the point's ray misses the rectangle's plane; the point need not lie inside the rectangle.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // The box, in the space of `root`, around the active rectangles at and below `child`.
    static Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child);

    static void Describe(Type<RectTransformUtility>& type);
};

}  // namespace kavrix
