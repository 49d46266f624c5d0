// The image of the game's layouts. It can take its transparency from a second sprite, and show itself in grey.
#pragma once

#include "engine/canvas/image.h"

namespace kavrix {

class Shader;

class ZVK_Image : public Image {
public:
    const std::shared_ptr<Sprite>& AlphaSprite() const { return m_SpriteAlpha; }
    void SetAlphaSprite(const std::shared_ptr<Sprite>& sprite);
    // The alpha sprite that is used: the override while there is one.
    std::shared_ptr<Sprite> overrideSpriteAlpha() const { return FirstAlive(m_OverrideSpriteAlpha, m_SpriteAlpha); }
    void SetOverrideSpriteAlpha(const std::shared_ptr<Sprite>& sprite);
    // Plain white without an alpha sprite.
    std::shared_ptr<Texture> alphaTexture() const;
    // Only the integer part counts: 1 is grey.
    float GrayScaleAmount() const { return m_GrayScaleAmount; }
    void SetGrayScaleAmount(float amount);

    static std::shared_ptr<Shader> defaultShader();
    std::shared_ptr<Material> defaultMaterial() const override;
    std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) override;

    static void Describe(Type<ZVK_Image>& type);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override { PopulateMesh(mesh, overrideSpriteAlpha().get()); }
    void OnDisable() override;
    void OnDestroy() override { HoldMaterial(nullptr); }

private:
    void HoldMaterial(std::shared_ptr<Material> material);

    std::shared_ptr<Sprite> m_SpriteAlpha;
    float m_GrayScaleAmount = 0;
    std::shared_ptr<Sprite> m_OverrideSpriteAlpha;
    std::shared_ptr<Material> _maskMaterial;  // this image's one reference into StencilMaterialAlpha
};

}  // namespace kavrix
