/*
 * Builds shapes as a bounding box plus a function from a point to its signed distance. Simple
 * shapes compute that distance themselves; operators and modifiers wrap the functions of the
 * shapes they are given, so a compound shape is a tree of calls run for each sampled point. The
 * lambdas hold copies, so a shape can outlive what it was made from. Some distances are estimates
 * away from the edge, but their sign still tells inside from outside.
 */
#include "sample_art/painting/shape.h"

#include <algorithm>

namespace kavrix::art {
namespace {

Rect Span(Vector2 a, Vector2 b) {
    const Vector2 low = Vector2::Min(a, b), size = Vector2::Max(a, b) - low;
    return {low.x, low.y, size.x, size.y};
}

float SquaredDistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    // The floor on the divisor lets both ends coincide, which Circle depends on. Clamping the
    // share gives lines their round ends.
    const float share = Mathf::Clamp01(Vector2::Dot(point - from, along) / std::max(along.sqrMagnitude(), 1e-6f));
    return (point - from - along * share).sqrMagnitude();
}

}  // namespace

Vector2 Around(Vector2 center, float degrees, float radius) {
    // With y running downward, up is minus the cosine: 0 degrees lies above the center and 90 to
    // its right.
    return center + Vector2{std::sin(degrees * Mathf::Deg2Rad), -std::cos(degrees * Mathf::Deg2Rad)} * radius;
}

Rect Inflate(Rect rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

// A line of no length with round ends is a disc.
Shape Circle(Vector2 center, float radius) { return Line(center, center, 2 * radius); }

Shape Ellipse(Vector2 center, Vector2 radii) {
    return {Span(center - radii, center + radii), [=](Vector2 point) {
                const Vector2 unit{(point.x - center.x) / radii.x, (point.y - center.y) / radii.y};
                const float reach = unit.magnitude(), slope = Vector2{unit.x / radii.x, unit.y / radii.y}.magnitude();
                // A first-order estimate, exactly 0 on the edge. With radii 10 and 5, a point 12
                // to the right has reach 1.2 and slope 0.12, giving 2. At the center the slope is
                // 0, so the smaller radius is used there.
                return slope > 0 ? reach * (reach - 1) / slope : -std::min(radii.x, radii.y);
            }};
}

Shape Box(Rect rect, float cornerRadius) {
    // Half the size of the box without its rounded margin; the radius should not exceed half the
    // shorter side. The distance is measured to this core and the radius taken off at the end.
    const Vector2 core = Inflate(rect, -cornerRadius).size() / 2;
    return {rect, [=](Vector2 point) {
                const Vector2 offset = point - rect.center();
                const Vector2 beyond = Vector2{std::abs(offset.x), std::abs(offset.y)} - core;
                // Outside the core the first term is the straight distance to it, corners
                // included. Inside, the first term is 0 and the second is the negative distance to
                // the nearest side.
                return Vector2::Max(beyond, {}).magnitude() + std::min(std::max(beyond.x, beyond.y), 0.f) -
                       cornerRadius;
            }};
}

Shape Line(Vector2 from, Vector2 to, float width) {
    return {Inflate(Span(from, to), width / 2),
            [=](Vector2 point) { return std::sqrt(SquaredDistanceToSegment(point, from, to)) - width / 2; }};
}

Shape Polygon(std::vector<Vector2> corners) {
    // An empty list throws here, before back() could be called on it.
    Rect bounds = Span(corners.at(0), corners.at(0));
    for (const Vector2 corner : corners) bounds = Rect::Union(bounds, Span(corner, corner));
    return {bounds, [corners = std::move(corners)](Vector2 point) {
                float nearest = Mathf::Infinity;
                bool inside = false;
                // Starting from the last corner includes the edge that closes the outline.
                Vector2 from = corners.back();
                for (const Vector2 to : corners) {
                    nearest = std::min(nearest, SquaredDistanceToSegment(point, from, to));
                    // Counts edges crossed on the way to the right; an odd number means inside.
                    // The uneven test skips level edges, so the division below never meets a zero,
                    // and counts a corner shared by two edges correctly.
                    if ((from.y > point.y) != (to.y > point.y)) {
                        inside ^= point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
                    }
                    from = to;
                }
                return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
            }};
}

Shape Star(Vector2 center, int points, float outerRadius, float innerRadius) {
    std::vector<Vector2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Outer and inner corners alternate, so five points make ten corners 36 degrees apart.
        corners.push_back(Around(center, 180.f * i / points, i % 2 == 0 ? outerRadius : innerRadius));
    }
    return Polygon(std::move(corners));
}

Shape Leaf(Vector2 from, Vector2 to, float width) {
    const Vector2 middle = (from + to) / 2, along = (to - from).normalized(), across{-along.y, along.x};
    // The radius of a circle through both tips that bulges half the width beyond the line between
    // them. For length 8 and width 4 it is 80 / 16 = 5, and the centers move 3 to either side: 3,
    // 4 and 5 make the right triangle.
    const float radius = ((to - from).sqrMagnitude() + width * width) / (4 * width);
    const Vector2 shift = across * (radius - width / 2);
    Shape leaf = Circle(middle + shift, radius) & Circle(middle - shift, radius);
    // The intersection would keep the box of the whole first circle, which is huge for a slender
    // leaf, and Blend would visit all of it.
    leaf.bounds = Inflate(Span(from, to), width);
    return leaf;
}

Shape Below(Rect area, const std::function<float(float)>& skyline) {
    // One height for each unit of width and two to spare: in an area 1280 wide the last column is
    // 1280, and its slope reads entry 1281.
    std::vector<float> heights(static_cast<std::size_t>(area.width) + 2);
    // The skyline is called only here, so it may refer to locals that are gone when the shape is
    // painted.
    for (std::size_t i = 0; i < heights.size(); ++i) heights[i] = skyline(area.x + i);
    const float top = std::max(area.y, std::ranges::min(heights));
    return {Span({area.x, top}, area.max()), [area, heights = std::move(heights)](Vector2 point) {
                const auto column = static_cast<std::size_t>(Mathf::Clamp(point.x - area.x, 0, area.width));
                const float slope = heights[column + 1] - heights[column];
                // The upright gap divided by the slope's length approximates the distance square
                // to the ground, which keeps the soft edge equally wide on steep slopes.
                return std::max((heights[column] - point.y) / std::sqrt(1 + slope * slope), point.y - area.yMax());
            }};
}

Shape operator|(Shape a, Shape b) {
    return {Rect::Union(a.bounds, b.bounds),
            [=](Vector2 point) { return std::min(a.distance(point), b.distance(point)); }};
}

Shape operator&(Shape a, Shape b) {
    // The result lies within both, so the first box is enough; putting the smaller shape first
    // saves work.
    return {a.bounds, [=](Vector2 point) { return std::max(a.distance(point), b.distance(point)); }};
}

Shape operator-(Shape a, Shape b) {
    return {a.bounds, [=](Vector2 point) { return std::max(a.distance(point), -b.distance(point)); }};
}

Shape Grow(Shape shape, float distance) {
    return {Inflate(shape.bounds, distance), [=](Vector2 point) { return shape.distance(point) - distance; }};
}

Shape Outline(Shape shape, float width) {
    // The line is centred on the edge, with half its width on each side.
    return {Inflate(shape.bounds, width / 2),
            [=](Vector2 point) { return std::abs(shape.distance(point)) - width / 2; }};
}

Shape Move(Shape shape, Vector2 offset) {
    return {Span(shape.bounds.min() + offset, shape.bounds.max() + offset),
            [=](Vector2 point) { return shape.distance(point - offset); }};
}

Shape Mirrored(Shape shape, float x) {
    // Reflecting twice gives the point back, so one function serves both the box and the lookup.
    // Span puts the swapped left and right corners in order.
    const auto reflect = [x](Vector2 point) { return Vector2{2 * x - point.x, point.y}; };
    return shape | Shape{Span(reflect(shape.bounds.min()), reflect(shape.bounds.max())),
                         [=](Vector2 point) { return shape.distance(reflect(point)); }};
}

}  // namespace kavrix::art
