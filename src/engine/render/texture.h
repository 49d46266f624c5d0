// Pictures that shaders sample. `Texture2D` keeps its pixels in memory and uploads them when it is first drawn.
// Pixel and texture coordinates count from the bottom left corner.
#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/asset.h"
#include "engine/render/census.h"
#include "engine/render/device/render_device.h"

namespace kavrix {

// Alpha8 takes one byte a pixel and samples as white; the others take four, and RGB24 is always opaque.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

class Texture : public Asset {
public:
    int width() const { return _width; }
    int height() const { return _height; }
    Vector2 texelSize() const { return {1.f / _width, 1.f / _height}; }
    FilterMode filterMode() const { return _sampling.filter; }
    void SetFilterMode(FilterMode mode) { _sampling.filter = mode; }
    TextureWrapMode wrapMode() const { return _sampling.wrap; }
    void SetWrapMode(TextureWrapMode mode) { _sampling.wrap = mode; }
    Sampling sampling() const { return _sampling; }

    // What the pixels take on the device.
    virtual std::size_t byteSize() const = 0;
    virtual GpuTexture& OnDevice(RenderDevice& device) const = 0;

    // Every texture that has not been destroyed, oldest first.
    static std::vector<std::shared_ptr<Texture>> All();

    static void Describe(Type<Texture>& type);

protected:
    // Throws for a side outside [1, Bitmap::kLargestSide].
    Texture(int width, int height) { SetSize(width, height); }
    void SetSize(int width, int height);

    mutable GpuSlot<GpuTexture> _gpu;

private:
    int _width = 1;
    int _height = 1;
    Sampling _sampling;
    Census<Texture> _census{*this};
};

class Texture2D : public Texture {
public:
    // All pixels start as zeros (RGB24: black).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);
    explicit Texture2D(const Bitmap& bitmap, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);

    static const std::shared_ptr<Texture2D>& whiteTexture();
    static const std::shared_ptr<Texture2D>& blackTexture();

    TextureFormat format() const { return _format; }
    int mipmapCount() const;
    std::size_t byteSize() const override;

    // Reading wraps or clamps by the wrap mode; writing outside the texture does nothing.
    Color GetPixel(int x, int y) const;
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, Color color);
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    // Both throw unless there is one colour for each pixel.
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels32(const std::vector<Color32>& colors);
    // Row after row without padding, one or four bytes a pixel.
    std::span<std::uint8_t> rawPixels() { return _pixels; }
    // Copies `source` of the current render target to (x, y); what does not fit is left out.
    void ReadPixels(const Rect& source, int x, int y);
    // Changed pixels are drawn only after this.
    void Apply() { _gpu.MarkStale(); }

    // The pixels become zeros.
    void Resize(int width, int height);
    // Takes size and pixels from a PNG or JPEG file; false, with nothing changed, for anything else.
    bool LoadImage(ByteView file);
    Bitmap ToBitmap() const;
    Bytes EncodeToPNG() const;
    Bytes EncodeToJPG(int quality = 75) const;

    GpuTexture& OnDevice(RenderDevice& device) const override;

    static void Describe(Type<Texture2D>& type);

private:
    void OnUnload() override;
    std::size_t PixelCount() const { return static_cast<std::size_t>(width()) * height(); }
    Color32 Load(std::size_t pixel) const;
    void Store(std::size_t pixel, Color32 color);
    void Take(const Bitmap& bitmap);
    void MakeOpaqueIfRgb();

    TextureFormat _format;
    bool _mipmaps;
    Bytes _pixels;
};

}  // namespace kavrix
