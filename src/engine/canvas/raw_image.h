// Shows any texture, or a part of it, without a sprite.
#pragma once

#include "engine/canvas/graphic.h"

namespace kavrix {

class RawImage : public MaskableGraphic {
public:
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { SetVertexProperty(_uvRect, uv); }

    std::shared_ptr<Texture> mainTexture() const override;
    void SetNativeSize() override;

    static void Describe(Type<RawImage>& type);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace kavrix
