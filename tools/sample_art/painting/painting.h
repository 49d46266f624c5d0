// A picture in the making: shapes are filled with paints, each on top of what is there.
#pragma once

#include "engine/base/bitmap.h"
#include "sample_art/painting/shape.h"

namespace kavrix::art {

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

// A colour for each point.
struct Paint {
    Paint(Color color) : at([color](Vector2) { return color; }) {}
    template <std::invocable<Vector2> Function>
    Paint(Function function) : at(std::move(function)) {}

    std::function<Color(Vector2)> at;
};

// The colours of a gradient are evenly spaced.
Paint Linear(Vector2 from, Vector2 to, std::vector<Color> colors);
Paint Vertical(float top, float bottom, std::vector<Color> colors);
Paint Radial(Vector2 center, float radius, std::vector<Color> colors);

class Painting {
public:
    // It begins transparent, and has `scale` pixels for each unit of the shapes.
    Painting(int width, int height, float scale = 1);

    Rect area() const { return {0, 0, _width / _scale, _height / _scale}; }
    // The nearest pixel; a point outside gives one of the edge.
    Color At(Vector2 point) const;

    // The edge fades over `blur` units.
    void Fill(const Shape& shape, const Paint& paint, float blur = 0);
    void Cover(const Paint& paint) { Fill(Box(Inflate(area(), 1)), paint); }
    // Fills the shape and gives it a line around the outside.
    void Ink(const Shape& shape, const Paint& paint, Color line, float lineWidth);
    // A halo that dies away at `reach` from the shape.
    void Glow(const Shape& shape, Color color, float reach);

    Bitmap ToBitmap() const;

private:
    void Blend(Rect bounds, const std::function<float(Vector2)>& coverage, const Paint& paint);

    int _width, _height;
    float _scale;
    std::vector<Color> _pixels;  // the top row first
};

}  // namespace kavrix::art
