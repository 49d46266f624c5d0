// Shows a sprite: stretched, nine-sliced, tiled or partly filled. Without a sprite it is a plain rectangle.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/image_mesh.h"
#include "engine/canvas/layout_element.h"

namespace kavrix {

class Sprite;

class Image : public MaskableGraphic, public ILayoutElement {
public:
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { ChangeSprite(_sprite, std::move(sprite)); }
    // The sprite that is shown: the override while there is one. Null when that has been unloaded.
    std::shared_ptr<Sprite> overrideSprite() const;
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { ChangeSprite(_overrideSprite, std::move(sprite)); }

    ImageType type() const { return _type; }
    void SetType(ImageType type);
    // Of simple and filled images.
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { SetVertexProperty(_preserveAspect, preserve); }
    // Of sliced and tiled images.
    bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill) { SetVertexProperty(_fillCenter, fill); }

    FillMethod fillMethod() const { return _fill.method; }
    void SetFillMethod(FillMethod method) { SetVertexProperty(_fill.method, method); }
    int fillOrigin() const { return _fill.origin; }
    void SetFillOrigin(int origin) { SetVertexProperty(_fill.origin, origin); }
    bool fillClockwise() const { return _fill.clockwise; }
    void SetFillClockwise(bool clockwise) { SetVertexProperty(_fill.clockwise, clockwise); }
    float fillAmount() const { return _fill.amount; }
    void SetFillAmount(float amount) { SetVertexProperty(_fill.amount, Mathf::Clamp01(amount)); }

    bool hasBorder() const;
    // The sprite's pixels to a unit of the canvas.
    float pixelsPerUnit() const;

    std::shared_ptr<Texture> mainTexture() const override;
    void SetNativeSize() override;
    float preferredWidth() const override { return PreferredSize().x; }
    float preferredHeight() const override { return PreferredSize().y; }

    static void Describe(Type<Image>& type);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override { PopulateMesh(mesh, nullptr); }
    // The second texture coordinates address `alphaSprite`, if there is one.
    void PopulateMesh(VertexHelper& mesh, const Sprite* alphaSprite);
    // Null when both are missing or unloaded.
    static std::shared_ptr<Sprite> FirstAlive(const std::shared_ptr<Sprite>& first,
                                              const std::shared_ptr<Sprite>& second);

private:
    void ChangeSprite(std::shared_ptr<Sprite>& field, std::shared_ptr<Sprite> sprite);
    Vector2 PreferredSize() const;

    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    ImageFill _fill;
};

}  // namespace kavrix
