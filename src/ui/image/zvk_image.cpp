/*
 * Turns an image's alpha sprite, grey amount and mask depth into the material it draws with. The
 * setters mark the image dirty on a change, and GetModifiedMaterial fetches the shared copy that
 * fits the current values. HoldMaterial keeps that copy as the image's reference and gives the
 * previous one back; disabling or destroying the image gives it back too.
 */
#include "ui/image/zvk_image.h"

#include "engine/base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/mask.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "ui/image/set_property_utility.h"
#include "ui/image/stencil_material_alpha.h"

namespace kavrix {

namespace {

// Shared by all images of the run, and filled on first use.
struct Defaults {
    std::shared_ptr<Material> m_DefaultMaterial;
    std::shared_ptr<Shader> s_defaultShader;
};

}  // namespace

void ZVK_Image::SetAlphaSprite(const std::shared_ptr<Sprite>& sprite) {
    if (SetPropertyUtility::SetClass(m_SpriteAlpha, sprite)) SetAllDirty();
}

void ZVK_Image::SetOverrideSpriteAlpha(const std::shared_ptr<Sprite>& sprite) {
    if (SetPropertyUtility::SetClass(m_OverrideSpriteAlpha, sprite)) SetAllDirty();
}

// A step from 1.2 to 1.7 marks the image dirty although both draw as 1.
void ZVK_Image::SetGrayScaleAmount(float amount) {
    if (SetPropertyUtility::SetStruct(m_GrayScaleAmount, amount)) SetAllDirty();
}

std::shared_ptr<Texture> ZVK_Image::alphaTexture() const {
    const auto sprite = overrideSpriteAlpha();
    return sprite ? sprite->texture() : Texture2D::whiteTexture();
}

std::shared_ptr<Shader> ZVK_Image::defaultShader() {
    std::shared_ptr<Shader>& shader = PerRun<Defaults>().s_defaultShader;
    // A stored shader may have been destroyed since, so it is looked up again when it is no longer
    // alive.
    if (!shader || !shader->alive()) shader = Shader::Find(Shader::kUi);
    return shader;
}

std::shared_ptr<Material> ZVK_Image::defaultMaterial() const {
    std::shared_ptr<Material>& material = PerRun<Defaults>().m_DefaultMaterial;
    if (!material) {
        // The shader is set on a copy, which leaves the canvas's own default material unchanged.
        material = Canvas::GetDefaultCanvasMaterial()->Copy();
        material->SetShader(defaultShader());
    }
    return material;
}

std::shared_ptr<Material> ZVK_Image::GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) {
    const int depth = stencilDepth();
    // Sets the lowest `depth` bits: depth 1 gives 1, depth 2 gives 3, depth 3 gives 7. The
    // remainder keeps the shift within 32 bits; depth 32 therefore gives 0, which the next check
    // answers with the base material.
    const int id = depth == 0 ? StencilMaterialAlpha::kUnmasked : static_cast<int>((1u << depth % 32) - 1);
    // A mask makes the material of its own object.
    if (id < 1 || gameObject().FindComponent<Mask>()) return baseMaterial;
    // The id is also the read mask, so only the bits of the enclosing masks are compared. Keep and
    // a write mask of 0 leave the stencil buffer as it is. AddAlpha may answer the base material
    // itself, which can be held as well, since RemoveAlpha ignores it.
    HoldMaterial(StencilMaterialAlpha::AddAlpha(baseMaterial, id, StencilOp::Keep, CompareFunction::Equal,
                                                ColorWriteMask::All, id, 0, alphaTexture(),
                                                TruncateToInt(m_GrayScaleAmount)));
    return _maskMaterial;
}

// The new reference was taken before the old one goes, so a look that stays is not destroyed in between.
void ZVK_Image::HoldMaterial(std::shared_ptr<Material> material) {
    StencilMaterialAlpha::RemoveAlpha(std::exchange(_maskMaterial, std::move(material)));
}

void ZVK_Image::OnDisable() {
    HoldMaterial(nullptr);
    Image::OnDisable();
}

// The override sprite is offered as a property only and is not among the stored fields.
void ZVK_Image::Describe(Type<ZVK_Image>& type) {
    type.Extends<Image>()
        .Field("m_SpriteAlpha", &ZVK_Image::m_SpriteAlpha, Stored)
        .Field("m_GrayScaleAmount", &ZVK_Image::m_GrayScaleAmount, Stored)
        .Property("AlphaSprite", &ZVK_Image::AlphaSprite, &ZVK_Image::SetAlphaSprite)
        .Property("GrayScaleAmount", &ZVK_Image::GrayScaleAmount, &ZVK_Image::SetGrayScaleAmount)
        .Property("overrideSpriteAlpha", &ZVK_Image::overrideSpriteAlpha, &ZVK_Image::SetOverrideSpriteAlpha)
        .Property("alphaTexture", &ZVK_Image::alphaTexture)
        .StaticProperty("defaultShader", &ZVK_Image::defaultShader);
}

}  // namespace kavrix
