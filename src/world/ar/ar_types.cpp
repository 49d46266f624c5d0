/*
 * Adds the AR components to a type registry in one chain of calls.
 */
#include "world/ar/ar_types.h"

#include "engine/reflect/type.h"
#include "world/ar/ar_generate_plane.h"
#include "world/ar/ar_place_on_focus_helper.h"
#include "world/ar/ar_touch_controller.h"
#include "world/ar/point_cloud_particle.h"
#include "world/ar/vq_ar_kit_helper.h"
#include "world/ar/vq_ar_kit_lua_helper.h"

namespace kavrix {

void RegisterArTypes(TypeRegistry& types) {
    // The registered names are written out apart from the C++ class names, so renaming a class
    // leaves its registered name as it was.
    types.Add<ARPlaceOnFocusHelper>("VQARKit.ARPlaceOnFocusHelper")
        .Add<ARTouchController>("VQARKit.ARTouchController")
        .Add<PointCloudParticle>("VQARKit.PointCloudParticle")
        .Add<ARGeneratePlane>("VQARKit.ARGeneratePlane")
        .Add<VQARKitHelper>("VQARKit.VQARKitHelper")
        .Add<VQARKitLuaHelper>("VQARKit.VQARKitLuaHelper");
}

}  // namespace kavrix
