/*
 * Registers the camera classes and the camera kind enum. The strings are the names they are
 * registered under, so renaming a C++ class leaves the registered name unchanged.
 */
#include "world/camera/camera_types.h"

#include "engine/reflect/type.h"
#include "world/camera/camera_rect.h"
#include "world/camera/third_person_camera.h"

namespace kavrix {

void RegisterCameraTypes(TypeRegistry& types) {
    using Kind = CameraControl::CameraControlType;
    types.Add<CameraControl>("CameraControl")
        .AddEnum<Kind>("CameraControl.CameraControlType",
                       {{"none", Kind::none}, {"ThirdPerson", Kind::ThirdPerson}, {"FirstPerson", Kind::FirstPerson}})
        .Add<ThirdPersonCamera>("ThirdPersonCamera")
        .Add<CameraRect>("CameraRect");
}

}  // namespace kavrix
