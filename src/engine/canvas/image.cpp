/*
 * Picks the sprite to show and derives the texture, the scale, the preferred size and the mesh
 * from it. These all ask `overrideSprite()`, so they agree on one sprite even after another has
 * been unloaded. The setters here build nothing: they mark layout, vertices or material dirty, and
 * `PopulateMesh` later packs the current state into an `ImageMesh` that makes the quads.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/canvas.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace kavrix {

namespace {

constexpr float kUsualPixelsPerUnit = 100;

// The four numbers of a sprite's UV are its minimum x and y, then its maximum x and y. A null
// sprite, as for an image without an alpha sprite, gives default rectangles.
SpriteUv UvOf(const Sprite* sprite) {
    const auto toRect = [](Vector4 uv) { return Rect::MinMaxRect(uv.x, uv.y, uv.z, uv.w); };
    return sprite ? SpriteUv{toRect(sprite->outerUv()), toRect(sprite->innerUv())} : SpriteUv{};
}

}  // namespace

std::shared_ptr<Sprite> Image::overrideSprite() const { return FirstAlive(_overrideSprite, _sprite); }

// A pointer can outlast what it shows, so being set is not enough. A first sprite that is no
// longer alive gives way to the second.
std::shared_ptr<Sprite> Image::FirstAlive(const std::shared_ptr<Sprite>& first, const std::shared_ptr<Sprite>& second) {
    if (first && first->alive()) return first;
    return second && second->alive() ? second : nullptr;
}

// A flip-book changes its sprite in every frame, and usually keeps its size: that need not disturb the layout.
void Image::ChangeSprite(std::shared_ptr<Sprite>& field, std::shared_ptr<Sprite> sprite) {
    // Taken before `Change` overwrites the field. The comparison is between shown sprites, not
    // fields: replacing `_sprite` under a live override leaves both the same, and the layout is
    // left alone.
    const std::shared_ptr<Sprite> before = overrideSprite();
    if (!Change(field, sprite)) return;
    const std::shared_ptr<Sprite> after = overrideSprite();
    // These three values are what `PreferredSize` reads from a sprite. A missing sprite on either
    // side counts as a change of size.
    const bool sameSize = before && after && before->rect().size() == after->rect().size() &&
                          before->border() == after->border() && before->pixelsPerUnit() == after->pixelsPerUnit();
    if (!sameSize) SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Image::SetType(ImageType type) {
    if (!Change(_type, type)) return;
    // Sliced and tiled images with a border prefer another size than simple ones, so the type
    // matters to the layout as well.
    SetLayoutDirty();
    SetVerticesDirty();
}

bool Image::hasBorder() const {
    const auto shown = overrideSprite();
    return shown && shown->hasBorder();
}

// A sprite of 200 pixels per unit on a canvas whose reference is 100 gives 2, so 64 pixels cover
// 32 units. Outside a canvas the usual value stands in for the reference.
float Image::pixelsPerUnit() const {
    const auto shown = overrideSprite();
    const Canvas* host = canvas();
    return (shown ? shown->pixelsPerUnit() : kUsualPixelsPerUnit) /
           (host ? host->referencePixelsPerUnit() : kUsualPixelsPerUnit);
}

std::shared_ptr<Texture> Image::mainTexture() const {
    const auto shown = overrideSprite();
    return shown ? shown->texture() : MaskableGraphic::mainTexture();
}

void Image::SetNativeSize() {
    // The whole sprite counts here, whatever the image type. Without a live sprite the rectangle
    // keeps its size.
    if (const auto shown = overrideSprite()) Resize(shown->rect().size() / pixelsPerUnit());
}

// What stretches asks only for its borders.
Vector2 Image::PreferredSize() const {
    const auto shown = overrideSprite();
    if (!shown) return {};
    const Vector4 border = shown->border();
    const bool stretches = _type == ImageType::Sliced || _type == ImageType::Tiled;
    // With a scale of 2, a sprite 64 pixels wide with side borders of 10 each asks for 10 units
    // when sliced and for 32 when simple. Without a border, a stretching image asks for the full
    // size too.
    return (stretches && shown->hasBorder() ? Vector2{border.x + border.z, border.y + border.w}
                                            : shown->rect().size()) /
           pixelsPerUnit();
}

void Image::PopulateMesh(VertexHelper& mesh, const Sprite* alphaSprite) {
    const auto shown = overrideSprite();
    if (!shown) return MaskableGraphic::OnPopulateMesh(mesh);
    const ImageMesh image{.rect = GetPixelAdjustedRect(),
                          .pivot = rectTransform().pivot(),
                          .color = ToColor32(color()),
                          .spriteSize = shown->rect().size(),
                          .border = shown->border(),
                          .pixelsPerUnit = pixelsPerUnit(),
                          .colorUv = UvOf(shown.get()),
                          .alphaUv = UvOf(alphaSprite),
                          .fillCenter = _fillCenter};
    switch (_type) {
        case ImageType::Simple: return image.GenerateSimpleSprite(mesh, _preserveAspect);
        case ImageType::Sliced: return image.GenerateSlicedSprite(mesh);
        case ImageType::Tiled: return image.GenerateTiledSprite(mesh);
        case ImageType::Filled: return image.GenerateFilledSprite(mesh, _preserveAspect, _fill);
    }
}

// The stored `imageType` is bound to the field itself, while `type` goes through `SetType` and its
// dirty marks.
void Image::Describe(Type<Image>& type) {
    constexpr Use kBoth = Script | Stored;
    type.Extends<MaskableGraphic>()
        .Property("sprite", &Image::sprite, &Image::SetSprite, kBoth)
        .Property("overrideSprite", &Image::overrideSprite, &Image::SetOverrideSprite)
        // In a layout, "type" names the component's class.
        .Field("imageType", &Image::_type, Stored)
        .Property("type", &Image::type, &Image::SetType)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect, kBoth)
        .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter, kBoth)
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod, kBoth)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin, kBoth)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise, kBoth)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount, kBoth)
        .Property("hasBorder", &Image::hasBorder)
        .Property("pixelsPerUnit", &Image::pixelsPerUnit)
        .Property("preferredWidth", &Image::preferredWidth)
        .Property("preferredHeight", &Image::preferredHeight);
}

}  // namespace kavrix
