// A texture that cameras and blits draw into. Its pixels live on the device only.
#pragma once

#include "engine/render/texture.h"

namespace kavrix {

class RenderTexture : public Texture {
public:
    // Any `depth` above 0 gives a depth and stencil buffer.
    RenderTexture(int width, int height, int depth = 0);

    int depth() const { return _depth; }
    std::size_t byteSize() const override;

    bool IsCreated() const { return _gpu.exists(); }
    void Create();
    // Frees the pixels; the next use starts from transparent black.
    void Release() { _gpu.Reset(); }

    // The render target; null is the screen.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> target);

    // From a pool, with whatever pixels its last user left. One that rests for some frames is freed.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0);
    static void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);

    GpuTexture& OnDevice(RenderDevice& device) const override;

    static void Describe(Type<RenderTexture>& type);

private:
    void OnUnload() override { Release(); }

    int _depth;
};

}  // namespace kavrix
