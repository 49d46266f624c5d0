/*
 * Turns shapes and paints into pixels. Fill and Glow each derive a coverage from the shape's
 * signed distance and pass it to Blend, which samples the paint and lays the result over what is
 * there. Gradients are paints that map a point to a share along a list of colours. Since each call
 * covers earlier ones, the order of calls decides what ends up in front.
 */
#include "sample_art/painting/painting.h"

#include <algorithm>

namespace kavrix::art {
namespace {

// The list needs at least one colour. With three, a share of 0.75 gives place 1.5, half way from
// the second to the third; at share 1 the next index is held at the last colour.
Color Along(const std::vector<Color>& colors, float share) {
    const float place = Mathf::Clamp01(share) * (colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Color::Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - index);
}

// Alpha is not multiplied into the colours, so the top one counts by its part of the joint alpha:
// 0.5 over 0.5 gives alpha 0.75 and a weight of 2/3. If both are clear, the top colour is still
// kept for Blend.
Color Over(Color top, Color bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    return alpha > 0 ? Color::Lerp(bottom, top, top.a / alpha).WithAlpha(alpha) : top;
}

}  // namespace

Paint Linear(Vector2 from, Vector2 to, std::vector<Color> colors) {
    // Divided by the squared length, the dot product is 0 at `from` and 1 at `to`. The two points
    // must differ.
    const Vector2 along = (to - from) / (to - from).sqrMagnitude();
    return [=](Vector2 point) { return Along(colors, Vector2::Dot(point - from, along)); };
}

Paint Vertical(float top, float bottom, std::vector<Color> colors) {
    return Linear({0, top}, {0, bottom}, std::move(colors));
}

Paint Radial(Vector2 center, float radius, std::vector<Color> colors) {
    return [=](Vector2 point) { return Along(colors, Vector2::Distance(point, center) / radius); };
}

Painting::Painting(int width, int height, float scale)
    : _width(static_cast<int>(width * scale)),
      _height(static_cast<int>(height * scale)),
      _scale(scale),
      _pixels(static_cast<std::size_t>(_width) * _height, Color::clear()) {}

Color Painting::At(Vector2 point) const {
    const int x = std::clamp(static_cast<int>(point.x * _scale), 0, _width - 1);
    const int y = std::clamp(static_cast<int>(point.y * _scale), 0, _height - 1);
    return _pixels[y * _width + x];
}

void Painting::Fill(const Shape& shape, const Paint& paint, float blur) {
    // The edge is at least 1.3 pixels wide, whatever the scale, which smooths it. It is centred on
    // the outline, where coverage is one half.
    const float edge = std::max(blur, 1.3f / _scale);
    const auto coverage = [&](Vector2 point) {
        const float share = Mathf::Clamp01(0.5f - shape.distance(point) / edge);
        return share * share * (3 - 2 * share);
    };
    Blend(Inflate(shape.bounds, edge), coverage, paint);
}

void Painting::Ink(const Shape& shape, const Paint& paint, Color line, float lineWidth) {
    // The line is a larger copy underneath, so a translucent paint lets its colour show through.
    Fill(Grow(shape, lineWidth), line);
    Fill(shape, paint);
}

void Painting::Glow(const Shape& shape, Color color, float reach) {
    const auto coverage = [&](Vector2 point) {
        // Distances inside are negative, so the shape itself gets the full colour. Half way to
        // `reach` the cube leaves an eighth.
        const float nearness = Mathf::Clamp01(1 - shape.distance(point) / reach);
        return nearness * nearness * nearness;
    };
    Blend(Inflate(shape.bounds, reach), coverage, color);
}

void Painting::Blend(Rect bounds, const std::function<float(Vector2)>& coverage, const Paint& paint) {
    const auto pixel = [&](float at, int size) { return std::clamp(static_cast<int>(at * _scale), 0, size - 1); };
    const int left = pixel(bounds.xMin(), _width), right = pixel(bounds.xMax(), _width);
    for (int y = pixel(bounds.yMin(), _height), last = pixel(bounds.yMax(), _height); y <= last; ++y) {
        for (int x = left; x <= right; ++x) {
            // Samples the middle of the pixel, converted back from pixels to shape units.
            const Vector2 point = Vector2{x + 0.5f, y + 0.5f} / _scale;
            Color& below = _pixels[y * _width + x];
            const float covered = coverage(point);
            // Even a clear pixel takes the colour, or filtering would bring a dark fringe in from it.
            if (covered <= 0 && below.a > 0) continue;
            const Color color = paint.at(point);
            below = Over(color.WithAlpha(color.a * covered), below);
        }
    }
}

Bitmap Painting::ToBitmap() const {
    Bitmap bitmap(_width, _height);
    for (int y = 0; y < _height; ++y) {
        // The rows are turned over: our top row goes to the bitmap's highest y.
        for (int x = 0; x < _width; ++x) bitmap.Set(x, _height - 1 - y, ToColor32(_pixels[y * _width + x]));
    }
    return bitmap;
}

}  // namespace kavrix::art
