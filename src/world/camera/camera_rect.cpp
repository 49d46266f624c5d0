/*
 * Tries the fit in `Awake`, then at each `Update` until a screen rectangle exists.
 */
#include "world/camera/camera_rect.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "world/world_hooks.h"

namespace kavrix {

void CameraRect::TryToFit() {
    if (_bSetup) return;
    const std::optional<Rect> rect = WorldHooks::Instance().screenRect();
    if (!rect) return;
    if (const auto camera = GetComponent<Camera>()) camera->SetRect(*rect);
    // Set even when the object has no camera, which ends the attempts.
    _bSetup = true;
}

void CameraRect::Describe(Type<CameraRect>& type) { type.Extends<Behaviour>(); }

}  // namespace kavrix
