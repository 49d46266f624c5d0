// The OpenGL ES 3 form of the render device.
#pragma once

#include <memory>

#include "engine/render/device/render_device.h"

namespace kavrix {

// Draws with the calling thread's current context, which must outlive the device.
std::shared_ptr<RenderDevice> MakeGlDevice();

}  // namespace kavrix
