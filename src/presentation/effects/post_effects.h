// Image effects that copy a camera's picture through one material: a colour adjustment with its controller, and the
// alpha mask of portraits. One that cannot run warns, disables itself and leaves the picture as it is.
#pragma once

#include "engine/render/camera.h"

namespace kavrix {

class Material;
class Texture2D;

class PostEffectsBase : public Behaviour, public ImagePass {
protected:
    // The material, ready to draw with, or null after ReportAutoDisable.
    virtual Material* CheckResources() = 0;

    // Keeps `material` if it has that shader already.
    Material* CheckShaderAndCreateMaterial(const std::shared_ptr<Shader>& shader, std::shared_ptr<Material>& material);
    std::nullptr_t ReportAutoDisable(std::string_view reason);

private:
    void Start() override { CheckResources(); }
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                       const std::shared_ptr<RenderTexture>& destination) override;
};

class PostEffect_ColorAdjust : public PostEffectsBase {
public:
    float brightness = 1;
    float contrast = 1;
    float saturation = 1;
    std::shared_ptr<Shader> colorAdjustShader;  // the built-in one, unless another is stored

    static void Describe(Type<PostEffect_ColorAdjust>& type);

private:
    void OnAttached() override;
    Material* CheckResources() override;

    std::shared_ptr<Material> colorAdjustMaterial;
};

// Passes a change of its brightness on, in its next update. Contrast and saturation are only kept.
class PostEffect_HSBControl : public Behaviour {
public:
    float brightness = 1;
    float contrast = 1;
    float saturation = 1;
    std::vector<Handle<PostEffect_ColorAdjust>> _Affect_PE_ColorAdjusts;

    void SetBrightness(float value) { brightness = value; }

    static void Describe(Type<PostEffect_HSBControl>& type);

private:
    void Awake() override { old_brightness = brightness; }
    void Update() override;

    float old_brightness = 1;
};

// Multiplies the picture's alpha by the built-in resource "Role3DPicAlphaMask".
class Role3DPicAlphaMask : public PostEffectsBase {
public:
    std::shared_ptr<Texture2D> mask;

    static void Describe(Type<Role3DPicAlphaMask>& type);

private:
    void Awake() override;
    Material* CheckResources() override;

    std::shared_ptr<Shader> maskShader;
    std::shared_ptr<Material> maskMaterial;
};

}  // namespace kavrix
