// The device of a run without pixels: it counts what it is asked to do, and reads back black.
#pragma once

#include "engine/render/device/render_device.h"

namespace kavrix {

// Creation gives plain base objects rather than null, so a GpuSlot can hold and hand them out as
// usual. The counting itself is done in the base class, before the private hooks below are
// reached.
class NullDevice : public RenderDevice {
public:
    // Fields not named here keep the defaults of GraphicsInfo, such as a shader level of 35.
    GraphicsInfo info() const override { return {.name = "Null Device", .vendor = "Kavrix", .version = "None"}; }

    std::unique_ptr<GpuTexture> CreateTexture(const TextureLayout&) override { return std::make_unique<GpuTexture>(); }
    std::unique_ptr<GpuGeometry> CreateGeometry() override { return std::make_unique<GpuGeometry>(); }
    // Nothing is compiled, so faulty shader text goes unnoticed, and the program's uniform list
    // stays empty.
    std::unique_ptr<GpuProgram> CreateProgram(const std::string&, const std::string&) override {
        return std::make_unique<GpuProgram>();
    }

    void SetTarget(GpuTexture*) override {}
    void SetViewport(const PixelRect&) override {}
    void SetScissor(std::optional<PixelRect>) override {}
    void Clear(std::optional<Color>, bool, bool) override {}
    // The bitmap has the size of the requested area, and its black is opaque.
    Bitmap ReadPixels(const PixelRect& area) override { return {area.width, area.height, {0, 0, 0, 255}}; }
    void CopyPixels(const PixelRect&, GpuTexture&) override {}

    void Use(const GpuProgram&, const RenderState&) override {}
    void SetUniform(const Uniform&, const float*) override {}
    void SetTexture(const Uniform&, GpuTexture&, Sampling) override {}
    void SetMatrices(const Uniform&, std::span<const Matrix4x4>) override {}

    void ResizeScreen(int, int) override {}
    void ShowScreen(const PixelRect&) override {}
    void EndFrame() override {}

private:
    void UploadTexture(GpuTexture&, ByteView) override {}
    void UploadGeometry(GpuGeometry&, const GeometryData&) override {}
    void DrawIndices(const GpuGeometry&, Topology, IndexRange) override {}
};

}  // namespace kavrix
