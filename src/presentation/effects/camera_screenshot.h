// Renders what the camera of its object sees into a texture, on request, through a disabled twin on the child
// "cameraFX".
#pragma once

#include "engine/render/camera.h"

namespace kavrix {

class CameraScreenshot : public Behaviour {
public:
    Handle<GameObject> cameraObject;
    int cameraCullingMask = 0;  // stands in for a mask of 0

    // Both do nothing without a texture.
    void ScreenRenderTexture(std::shared_ptr<RenderTexture> texture, Color backgroundColor, CameraClearFlags clearFlags,
                             int cullingMask);
    void ScreenRenderTextureDepthNormal(std::shared_ptr<RenderTexture> texture, int cullingMask);
    void SetCameraCullingMask(int cullingMask);

    static void Describe(Type<CameraScreenshot>& type);

private:
    void Awake() override;
    Camera& Aim(std::shared_ptr<RenderTexture> texture, CameraClearFlags clearFlags, int cullingMask);

    Handle<Camera> _camFx;
};

}  // namespace kavrix
