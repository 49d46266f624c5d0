/*
 * OnRenderImage asks the effect's CheckResources for its material before every copy, so values
 * changed by script show in the next picture. Start makes the same check once, which turns an
 * effect that cannot run off early. The effect owns its material and keeps it between pictures;
 * callers only borrow the pointer. The brightness controller draws nothing itself: it writes into
 * the colour effects in its list, which hand the value to their material at their next picture.
 */
#include "presentation/effects/post_effects.h"

#include "core/vq_debug.h"
#include "engine/assets/resources.h"
#include "engine/reflect/type.h"
#include "engine/render/graphics.h"
#include "engine/render/living.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/system_info.h"

namespace kavrix {

Material* PostEffectsBase::CheckShaderAndCreateMaterial(const std::shared_ptr<Shader>& shader,
                                                        std::shared_ptr<Material>& material) {
    if (!SystemInfo::Current().supportsImageEffects) return ReportAutoDisable("the device has no image effects");
    if (!Living(shader)) return ReportAutoDisable("its shader is missing");
    // Comes before the support test, so a shader that has its material already is not tested again
    // for every picture.
    if (Living(material) && material->shader() == shader) return material.get();
    if (!shader->isSupported()) return ReportAutoDisable("its shader does not run on this device");
    // A new material has none of the effect's values yet, so each CheckResources writes its own
    // after this call, not just once.
    material = std::make_shared<Material>(shader);
    return material.get();
}

std::nullptr_t PostEffectsBase::ReportAutoDisable(std::string_view reason) {
    VQDebug::LogWarningFormat("The image effect {0} has been disabled: {1}", ToString(), reason);
    // Nothing in these classes enables the effect again; whoever removes the cause has to do it.
    SetEnabled(false);
    return nullptr;
}

void PostEffectsBase::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                                    const std::shared_ptr<RenderTexture>& destination) {
    Graphics::Blit(source.get(), destination, CheckResources());
}

void PostEffect_ColorAdjust::OnAttached() { colorAdjustShader = Shader::Find("Hidden/ColorAdjust"); }

Material* PostEffect_ColorAdjust::CheckResources() {
    Material* material = CheckShaderAndCreateMaterial(colorAdjustShader, colorAdjustMaterial);
    if (!material) return nullptr;
    material->SetFloat("_Brightness", brightness);
    material->SetFloat("_Saturation", saturation);
    material->SetFloat("_Contrast", contrast);
    return material;
}

void PostEffect_ColorAdjust::Describe(Type<PostEffect_ColorAdjust>& type) {
    type.Extends<Behaviour>()
        .Field("brightness", &PostEffect_ColorAdjust::brightness, Stored | Script)
        .Field("contrast", &PostEffect_ColorAdjust::contrast, Stored | Script)
        .Field("saturation", &PostEffect_ColorAdjust::saturation, Stored | Script)
        .Field("colorAdjustShader", &PostEffect_ColorAdjust::colorAdjustShader, Stored | Script);
}

void PostEffect_HSBControl::Update() {
    // Awake starts the old value at the stored one, so a brightness that never changes is never
    // sent and the effects keep their own. Going from 1 to 1.5 and back between two updates sends
    // nothing either.
    if (std::exchange(old_brightness, brightness) == brightness) return;
    for (const auto& effect : _Affect_PE_ColorAdjusts) {
        if (effect) effect->brightness = brightness;
    }
}

void PostEffect_HSBControl::Describe(Type<PostEffect_HSBControl>& type) {
    type.Extends<Behaviour>()
        .Method("SetBrightness", &PostEffect_HSBControl::SetBrightness)
        .Field("brightness", &PostEffect_HSBControl::brightness, Stored | Script)
        .Field("contrast", &PostEffect_HSBControl::contrast, Stored | Script)
        .Field("saturation", &PostEffect_HSBControl::saturation, Stored | Script)
        .Field("_Affect_PE_ColorAdjusts", &PostEffect_HSBControl::_Affect_PE_ColorAdjusts, Stored | Script);
}

void Role3DPicAlphaMask::Awake() {
    maskShader = Shader::Find("Hidden/Role3DPicAlphaMask");
    mask = Resources::Load<Texture2D>("Role3DPicAlphaMask");
}

Material* Role3DPicAlphaMask::CheckResources() {
    // Script can replace the mask at any time, so it is tested, and set on the material, at each
    // check.
    if (!Living(mask)) return ReportAutoDisable("its mask is missing");
    Material* material = CheckShaderAndCreateMaterial(maskShader, maskMaterial);
    if (material) material->SetTexture("_Mask", mask);
    return material;
}

void Role3DPicAlphaMask::Describe(Type<Role3DPicAlphaMask>& type) {
    type.Extends<Behaviour>().Field("mask", &Role3DPicAlphaMask::mask, Script);
}

}  // namespace kavrix
