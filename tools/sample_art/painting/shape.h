// Plane shapes as signed distances, negative inside, which makes smooth edges, outlines and glows one subtraction each.
// As on paper, y runs downward.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"

namespace kavrix::art {

struct Shape {
    Rect bounds;  // nothing of the shape lies outside
    std::function<float(Vector2)> distance;
};

Shape Circle(Vector2 center, float radius);
Shape Ellipse(Vector2 center, Vector2 radii);
Shape Box(Rect rect, float cornerRadius = 0);
// With round ends; `width` is the whole thickness.
Shape Line(Vector2 from, Vector2 to, float width);
Shape Polygon(std::vector<Vector2> corners);
// The first point is at the top.
Shape Star(Vector2 center, int points, float outerRadius, float innerRadius);
// A lens with its tips at the two ends.
Shape Leaf(Vector2 from, Vector2 to, float width);
// The part of `area` below a skyline, which gives y for x.
Shape Below(Rect area, const std::function<float(float)>& skyline);

Shape operator|(Shape a, Shape b);
Shape operator&(Shape a, Shape b);
Shape operator-(Shape a, Shape b);

Shape Grow(Shape shape, float distance);
Shape Outline(Shape shape, float width);
Shape Move(Shape shape, Vector2 offset);
// The shape together with its mirror image in the upright line at `x`.
Shape Mirrored(Shape shape, float x);

// The point at `radius` from `center`, clockwise from the top.
Vector2 Around(Vector2 center, float degrees, float radius);
Rect Inflate(Rect rect, float margin);

}  // namespace kavrix::art
