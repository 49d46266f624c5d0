// What the renderer needs of a graphics processor. The window provides the OpenGL form; a run without one gets the
// null form. Only engine/render talks to the device: everybody else draws through `Graphics`.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/bitmap.h"
#include "engine/render/property_id.h"
#include "engine/render/render_state.h"

namespace kavrix {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class Topology { Triangles, Lines };

struct TextureLayout {
    int width = 1;
    int height = 1;
    bool alphaOnly = false;  // one byte a pixel, sampled as white with that alpha
    bool mipmaps = false;
    bool target = false;
    bool depthAndStencil = false;  // of a target
};

struct Sampling {
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Repeat;

    bool operator==(const Sampling&) const = default;
};

// Each slot has one format: 3 floats, 3 floats, 4 bytes, 2 floats, 2 floats, 4 ints, 4 floats.
enum class VertexSlot { Position, Normal, Color, Uv0, Uv1, BoneIndices, BoneWeights };

struct VertexAttribute {
    VertexSlot slot;
    std::size_t offset;
    std::size_t stride;
};

struct GeometryData {
    ByteView vertices;
    std::span<const VertexAttribute> attributes;
    std::span<const std::uint32_t> indices;  // all checked to lie within the vertices
};

struct IndexRange {
    std::size_t first = 0;
    std::size_t count = 0;
};

// Resources are owned by the assets they stand for and may be destroyed after their device.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
};

class GpuGeometry {
public:
    virtual ~GpuGeometry() = default;
};

enum class UniformType { Float, Vector2, Vector3, Vector4, Matrix, Texture };

struct Uniform {
    PropertyId id;
    UniformType type;
    int location;  // of a texture: its unit
};

class GpuProgram {
public:
    virtual ~GpuProgram() = default;
    std::vector<Uniform> uniforms;
};

// Counted since the device was made or the counts were reset.
struct RenderStats {
    std::size_t drawCalls = 0;
    std::size_t vertices = 0;  // indices drawn
    std::size_t geometryUploads = 0;
    std::size_t textureUploads = 0;
};

struct GraphicsInfo {
    std::string name;
    std::string vendor;
    std::string version;
    int deviceId = 0;
    int memoryMegabytes = 0;
    int maxTextureSize = Bitmap::kLargestSide;
    int shaderLevel = 35;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // The provided device, or else the null form.
    static RenderDevice& Current();

    virtual GraphicsInfo info() const = 0;
    const RenderStats& stats() const { return _stats; }
    void ResetStats() { _stats = {}; }
    // Expires with the device.
    std::weak_ptr<const void> lifetime() const { return _lifetime; }

    virtual std::unique_ptr<GpuTexture> CreateTexture(const TextureLayout& layout) = 0;
    virtual std::unique_ptr<GpuGeometry> CreateGeometry() = 0;
    // Throws with the compiler's message.
    virtual std::unique_ptr<GpuProgram> CreateProgram(const std::string& vertex, const std::string& fragment) = 0;
    void Upload(GpuTexture& texture, ByteView pixels);
    void Upload(GpuGeometry& geometry, const GeometryData& data);

    // Null is the screen's picture, which has depth and stencil.
    virtual void SetTarget(GpuTexture* target) = 0;
    virtual void SetViewport(const PixelRect& viewport) = 0;
    virtual void SetScissor(std::optional<PixelRect> scissor) = 0;
    // Within the scissor rectangle.
    virtual void Clear(std::optional<Color> color, bool depth, bool stencil) = 0;
    // `area` lies within the target.
    virtual Bitmap ReadPixels(const PixelRect& area) = 0;
    virtual void CopyPixels(const PixelRect& area, GpuTexture& overWholeTarget) = 0;

    virtual void Use(const GpuProgram& program, const RenderState& state) = 0;
    virtual void SetUniform(const Uniform& uniform, const float* values) = 0;
    virtual void SetTexture(const Uniform& uniform, GpuTexture& texture, Sampling sampling) = 0;
    // As a texture of four texels a row, one row for each matrix, so that a skeleton may have any size.
    virtual void SetMatrices(const Uniform& uniform, std::span<const Matrix4x4> matrices) = 0;
    void Draw(const GpuGeometry& geometry, Topology topology, IndexRange range);

    // The screen's picture has a size of its own; showing it scales it into `area` of the window.
    virtual void ResizeScreen(int width, int height) = 0;
    virtual void ShowScreen(const PixelRect& area) = 0;
    // Ends a frame, shown or not: its commands are handed over to be run, and the frame before it is waited for. The
    // driver keeps commands, and all that they use, until they are handed over; a swap does that only when it shows.
    virtual void EndFrame() = 0;

private:
    virtual void UploadTexture(GpuTexture& texture, ByteView pixels) = 0;
    virtual void UploadGeometry(GpuGeometry& geometry, const GeometryData& data) = 0;
    virtual void DrawIndices(const GpuGeometry& geometry, Topology topology, IndexRange range) = 0;

    RenderStats _stats;
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

// An asset's place for its resource: made on first use, and made anew when its device has ended.
template <class Resource>
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        Reset();
        return *this;
    }

    // `make()` gives a new resource; `fill(resource)` runs for a new one and after MarkStale.
    template <class Make, class Fill>
    Resource& Get(RenderDevice& device, Make&& make, Fill&& fill) {
        if (!_resource || _maker != &device || _makerLifetime.expired()) {
            _resource = make();
            _maker = &device;
            _makerLifetime = device.lifetime();
            _stale = true;
        }
        if (_stale) fill(*_resource);
        _stale = false;
        return *_resource;
    }

    bool exists() const { return _resource != nullptr; }
    void MarkStale() { _stale = true; }
    void Reset() { _resource.reset(); }

private:
    std::unique_ptr<Resource> _resource;
    const RenderDevice* _maker = nullptr;
    std::weak_ptr<const void> _makerLifetime;
    bool _stale = true;
};

}  // namespace kavrix
