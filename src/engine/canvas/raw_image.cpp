/*
 * Draws one quad over the graphic's rectangle, textured with the chosen part of a texture.
 */
#include "engine/canvas/raw_image.h"

#include "engine/canvas/vertex_helper.h"
#include "engine/reflect/type.h"
#include "engine/render/texture.h"

namespace kavrix {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    // The quad does not depend on the texture, so the vertices can stay.
    if (Change(_texture, texture)) SetMaterialDirty();
}

std::shared_ptr<Texture> RawImage::mainTexture() const {
    // A texture that is held but no longer alive is passed over for the base class's.
    return _texture && _texture->alive() ? _texture : MaskableGraphic::mainTexture();
}

void RawImage::SetNativeSize() {
    if (!_texture) return;
    // A 256 by 128 texture with a uvRect of 0.5 by 1 gives 128 by 128.
    Resize({Mathf::Round(static_cast<float>(_texture->width()) * _uvRect.width),
            Mathf::Round(static_cast<float>(_texture->height()) * _uvRect.height)});
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) { mesh.AddQuad(GetPixelAdjustedRect(), ToColor32(color()), _uvRect); }

void RawImage::Describe(Type<RawImage>& type) {
    type.Extends<MaskableGraphic>()
        .Property("texture", &RawImage::texture, &RawImage::SetTexture, Script | Stored)
        .Property("uvRect", &RawImage::uvRect, &RawImage::SetUvRect, Script | Stored);
}

}  // namespace kavrix
