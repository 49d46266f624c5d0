// A named rectangle of a texture, with what the canvas needs to place and slice it.
#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/reflect/asset.h"

namespace kavrix {

class Texture2D;

class Sprite : public Asset {
public:
    // `rect` is in pixels from the bottom left, `pivot` a fraction of it, `border` pixels at (left, bottom, right,
    // top). Throws without a texture, for a rectangle that leaves it, and for pixels per unit that are not positive.
    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100, const Vector4& border = {});
    // The whole texture.
    explicit Sprite(const std::shared_ptr<Texture2D>& texture);

    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    const Rect& rect() const { return _rect; }
    // In pixels from the rectangle's corner.
    Vector2 pivot() const { return Vector2::Scale(_pivot, _rect.size()); }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    const Vector4& border() const { return _border; }
    bool hasBorder() const { return _border != Vector4::zero(); }
    // In units around the pivot.
    Bounds bounds() const;

    // Texture coordinates (uMin, vMin, uMax, vMax) of the rectangle, and of what lies within its border.
    Vector4 outerUv() const;
    Vector4 innerUv() const;

    static void Describe(Type<Sprite>& type);

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border;
};

}  // namespace kavrix
