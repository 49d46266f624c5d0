/*
 * Checks a rectangle of a texture when a sprite is made, then derives from it the bounds in units
 * and the texture coordinates. Both constructors pass through the same checks, and so does the
 * Create that reflection offers.
 */
#include "engine/render/sprite.h"

#include <stdexcept>

#include "engine/reflect/type.h"
#include "engine/render/texture.h"

namespace kavrix {
namespace {

// Null gives an empty rectangle, so that the whole-texture constructor gets as far as the check
// that throws for a missing texture.
Rect WholeOf(const Texture2D* texture) {
    return texture ? Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())} : Rect{};
}

// In a texture of 100 by 50, the rectangle (10, 10, 40, 20) with an inset of (5, 2, 5, 2) gives
// (0.15, 0.24, 0.45, 0.56).
Vector4 UvOf(const Texture2D& texture, const Rect& rect, const Vector4& inset) {
    const Vector2 size = WholeOf(&texture).size();
    return {(rect.x + inset.x) / size.x, (rect.y + inset.y) / size.y, (rect.xMax() - inset.z) / size.x,
            (rect.yMax() - inset.w) / size.y};
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit,
               const Vector4& border)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit), _border(border) {
    // Must come first, as the next test reads the texture's size.
    if (!_texture) throw std::invalid_argument("A sprite needs a texture");
    // Written so that NaN fails each test.
    if (!(rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 && rect.xMax() <= _texture->width() &&
          rect.yMax() <= _texture->height())) {
        throw std::invalid_argument("The rectangle of a sprite must lie within its texture");
    }
    // bounds() divides by it.
    if (!(pixelsPerUnit > 0)) throw std::invalid_argument("A sprite needs more than 0 pixels per unit");
    // Opposite borders may meet, which leaves nothing between them.
    if (!(border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0 && border.x + border.z <= rect.width &&
          border.y + border.w <= rect.height)) {
        throw std::invalid_argument("The border of a sprite must lie within its rectangle");
    }
}

Sprite::Sprite(const std::shared_ptr<Texture2D>& texture) : Sprite(texture, WholeOf(texture.get())) {
    SetName(texture->name());
}

Bounds Sprite::bounds() const {
    // A sprite of 100 by 50 pixels with a centred pivot and 100 pixels per unit reaches from
    // (-0.5, -0.25) to (0.5, 0.25).
    return Bounds::FromMinMax(ToVector3(-pivot() / _pixelsPerUnit),
                              ToVector3((_rect.size() - pivot()) / _pixelsPerUnit));
}

Vector4 Sprite::outerUv() const { return UvOf(*_texture, _rect, {}); }
Vector4 Sprite::innerUv() const { return UvOf(*_texture, _rect, _border); }

void Sprite::Describe(Type<Sprite>& type) {
    // The defaults are those of pixelsPerUnit and border, the last two parameters of Create.
    type.Extends<Asset>()
        .Static("Create",
                [](std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
                    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
                })
        .Defaults(100.f, Vector4::zero())
        .Property("texture", &Sprite::texture)
        .Property("rect", &Sprite::rect)
        .Property("textureRect", &Sprite::rect)
        .Property("pivot", &Sprite::pivot)
        .Property("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Property("border", &Sprite::border)
        .Property("bounds", &Sprite::bounds);
}

}  // namespace kavrix
