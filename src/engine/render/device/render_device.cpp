/*
 * Counts each upload and draw before passing it to the device's private virtual function, so all
 * devices share one way of counting. A call that throws has therefore been counted already.
 */
#include "engine/render/device/render_device.h"

#include "engine/base/service.h"
#include "engine/render/device/null_device.h"

namespace kavrix {

RenderDevice& RenderDevice::Current() { return *ServiceOr<RenderDevice, NullDevice>(); }

void RenderDevice::Upload(GpuTexture& texture, ByteView pixels) {
    ++_stats.textureUploads;
    UploadTexture(texture, pixels);
}

void RenderDevice::Upload(GpuGeometry& geometry, const GeometryData& data) {
    ++_stats.geometryUploads;
    UploadGeometry(geometry, data);
}

void RenderDevice::Draw(const GpuGeometry& geometry, Topology topology, IndexRange range) {
    ++_stats.drawCalls;
    _stats.vertices += range.count;
    DrawIndices(geometry, topology, range);
}

}  // namespace kavrix
