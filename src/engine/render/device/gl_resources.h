// The OpenGL objects behind the device's resources; private to the OpenGL device. Each frees its objects only while
// the device lives, because otherwise they have gone with the context.
#pragma once

#include "engine/render/device/render_device.h"

namespace kavrix {

class GlTexture : public GpuTexture {
public:
    // Making a target changes the bound framebuffer.
    GlTexture(std::weak_ptr<const void> device, const TextureLayout& layout);
    ~GlTexture() override;

    const TextureLayout& layout() const { return _layout; }
    unsigned framebuffer() const { return _framebuffer; }
    void Upload(ByteView pixels);
    void Bind(int unit, Sampling sampling);

private:
    void MakeFramebuffer();

    std::weak_ptr<const void> _device;
    TextureLayout _layout;
    std::optional<Sampling> _sampling;
    unsigned _texture = 0;
    unsigned _framebuffer = 0;
    unsigned _depthAndStencil = 0;
};

class GlGeometry : public GpuGeometry {
public:
    explicit GlGeometry(std::weak_ptr<const void> device);
    ~GlGeometry() override;

    void Upload(const GeometryData& data);
    void Bind() const;

private:
    std::weak_ptr<const void> _device;
    unsigned _vertexArray = 0;
    unsigned _buffers[2] = {};
    unsigned _slotsInUse = 0;
    bool _filled = false;
};

class GlProgram : public GpuProgram {
public:
    // Throws with the compiler's message. Changes the program in use.
    GlProgram(std::weak_ptr<const void> device, const std::string& vertex, const std::string& fragment);
    ~GlProgram() override;

    unsigned name() const { return _program; }

private:
    void ListUniforms();

    std::weak_ptr<const void> _device;
    unsigned _program = 0;
};

// Textures are bound here to be made and filled, so that a draw's own bindings stay.
inline constexpr int kSpareTextureUnit = 31;

}  // namespace kavrix
