/*
 * Drives a second camera by hand. Awake copies the owner's settings into it once, and each later
 * request goes through Aim, which sets mask, clear flags, field of view and target before one
 * explicit render. Requests use `_camFx` unchecked, so Awake has to come first.
 */
#include "presentation/effects/camera_screenshot.h"

#include "engine/reflect/type.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace kavrix {

void CameraScreenshot::Awake() {
    const Camera& owner = *GetComponent<Camera>();
    const auto child = transform().Find("cameraFX");
    cameraObject = child ? child->gameObject() : GameObject::Create("cameraFX", &transform());
    _camFx = cameraObject->GetOrAddComponent<Camera>();
    _camFx->CopyFrom(owner);
    // The copy takes over the owner's rectangle too, which may cover just part of the screen; the
    // picture has to fill the texture.
    _camFx->SetRect({0, 0, 1, 1});
    _camFx->SetDrawGizmos(false);
    _camFx->SetEnabled(false);
}

Camera& CameraScreenshot::Aim(std::shared_ptr<RenderTexture> texture, CameraClearFlags clearFlags, int cullingMask) {
    // A target that is cleared anyway keeps its memory on the device.
    if (clearFlags != CameraClearFlags::SolidColor) texture->Release();
    SetCameraCullingMask(cullingMask);
    _camFx->SetClearFlags(clearFlags);
    // Read again for each request, because the owner may have zoomed since Awake copied it.
    _camFx->SetFieldOfView(GetComponent<Camera>()->fieldOfView());
    _camFx->SetTargetTexture(std::move(texture));
    return *_camFx;
}

void CameraScreenshot::ScreenRenderTexture(std::shared_ptr<RenderTexture> texture, Color backgroundColor,
                                           CameraClearFlags clearFlags, int cullingMask) {
    if (!texture) return;
    _camFx->SetBackgroundColor(backgroundColor);
    Aim(std::move(texture), clearFlags, cullingMask).Render();
}

void CameraScreenshot::ScreenRenderTextureDepthNormal(std::shared_ptr<RenderTexture> texture, int cullingMask) {
    if (!texture) return;
    Aim(std::move(texture), CameraClearFlags::Depth, cullingMask)
        .RenderWithShader(Shader::Find("Hidden/Camera-DepthNormalTexture"));
}

void CameraScreenshot::SetCameraCullingMask(int cullingMask) {
    // A request with mask 0 draws the layers of `cameraCullingMask`; if that is 0 as well, the
    // mask stays 0.
    _camFx->SetCullingMask(cullingMask != 0 ? cullingMask : cameraCullingMask);
}

void CameraScreenshot::Describe(Type<CameraScreenshot>& type) {
    type.Extends<Behaviour>().Field("cameraCullingMask", &CameraScreenshot::cameraCullingMask, Stored | Script);
}

}  // namespace kavrix
