/*
 * Keeps a texture's pixels in main memory and has them copied to a device on demand. Load and
 * Store hide the two layouts: one byte of alpha for Alpha8, or four bytes in the order red, green,
 * blue, alpha for the other formats. A change of size goes through SetSize, which drops the
 * device's copy, and then refills the pixels. Store, and with it SetPixel and ReadPixels, changes
 * main memory alone and leaves the device's copy as it is. OnDevice supplies the functions that
 * create that copy and fill it.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/base/numbers.h"
#include "engine/reflect/type.h"
#include "engine/render/graphics.h"
#include "engine/render/living.h"

namespace kavrix {
namespace {

struct PlainTextures {
    std::shared_ptr<Texture2D> white;
    std::shared_ptr<Texture2D> black;
};

// Made anew when a script has destroyed it.
const std::shared_ptr<Texture2D>& Plain(std::shared_ptr<Texture2D>& texture, const char* name, Color32 color) {
    // `texture` refers into PlainTextures, so a replacement is kept for later callers.
    if (Living(texture)) return texture;
    texture = std::make_shared<Texture2D>(Bitmap(4, 4, color));
    texture->SetName(name);
    return texture;
}

// Maps any coordinate into 0 to size - 1. The 64 bits leave room for doubling the size.
int Wrapped(std::int64_t place, std::int64_t size, TextureWrapMode mode) {
    // The remainder of a negative number is negative, hence the second step: -1 with size 4 gives
    // -1, then 3.
    if (mode == TextureWrapMode::Repeat) return (place % size + size) % size;
    if (mode != TextureWrapMode::Mirror) return std::clamp<std::int64_t>(place, 0, size - 1);
    // One period is the row and its reflection. With size 4, place 5 gives 8 - 1 - 5 = 2, and
    // places 3 and 4 both give 3, so the edge pixel appears twice.
    const int there = Wrapped(place, 2 * size, TextureWrapMode::Repeat);
    return there < size ? there : 2 * size - 1 - there;
}

}  // namespace

// Leaves _pixels to the caller, which must bring them to the new size.
void Texture::SetSize(int width, int height) {
    Bitmap::CheckSize(width, height);
    _width = width;
    _height = height;
    _gpu.Reset();
}

std::vector<std::shared_ptr<Texture>> Texture::All() { return AllLiving<Texture>(); }

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture(width, height), _format(format), _mipmaps(mipmaps) {
    // Needs _format to be set already, since it decides the bytes per pixel.
    Resize(width, height);
}

Texture2D::Texture2D(const Bitmap& bitmap, TextureFormat format, bool mipmaps)
    : Texture(bitmap.width(), bitmap.height()), _format(format), _mipmaps(mipmaps) {
    Take(bitmap);
}

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
    return Plain(PerRun<PlainTextures>().white, "White", {255, 255, 255, 255});
}
const std::shared_ptr<Texture2D>& Texture2D::blackTexture() {
    return Plain(PerRun<PlainTextures>().black, "Black", {0, 0, 0, 0});
}

void Texture2D::OnUnload() {
    // One pixel remains, so the texture can still be read and drawn. Assigning fewer pixels keeps
    // the vector's capacity, hence the shrinking.
    Resize(1, 1);
    _pixels.shrink_to_fit();
}

// Halving down to 1 takes as many levels as the longer side has bits: 256 has 9, and so has 300.
int Texture2D::mipmapCount() const { return _mipmaps ? std::bit_width<unsigned>(std::max(width(), height())) : 1; }

// Each level has a quarter of the pixels of the one above, and 1/4 + 1/16 + ... approaches 1/3.
// This is an estimate.
std::size_t Texture2D::byteSize() const { return _pixels.size() + (_mipmaps ? _pixels.size() / 3 : 0); }

Color32 Texture2D::Load(std::size_t pixel) const {
    // Alpha8 reads as white, with only the alpha stored.
    if (_format == TextureFormat::Alpha8) return {255, 255, 255, _pixels[pixel]};
    const std::uint8_t* bytes = &_pixels[pixel * 4];
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void Texture2D::Store(std::size_t pixel, Color32 color) {
    if (_format == TextureFormat::Alpha8) return void(_pixels[pixel] = color.a);
    std::uint8_t* bytes = &_pixels[pixel * 4];
    bytes[0] = color.r;
    bytes[1] = color.g;
    bytes[2] = color.b;
    // RGB24 also takes four bytes per pixel, and its alpha must stay 255; MakeOpaqueIfRgb does the
    // same for whole-buffer writes.
    bytes[3] = _format == TextureFormat::RGB24 ? 255 : color.a;
}

void Texture2D::Take(const Bitmap& bitmap) {
    SetSize(bitmap.width(), bitmap.height());
    const std::uint8_t* source = bitmap.bytes().data();
    if (_format == TextureFormat::Alpha8) {
        _pixels.resize(PixelCount());
        // The bitmap has four bytes per pixel, of which the last is alpha.
        for (std::size_t i = 0; i < _pixels.size(); ++i) _pixels[i] = source[i * 4 + 3];
        return;
    }
    _pixels.assign(source, source + PixelCount() * 4);
    MakeOpaqueIfRgb();
}

void Texture2D::MakeOpaqueIfRgb() {
    if (_format != TextureFormat::RGB24) return;
    for (std::size_t alpha = 3; alpha < _pixels.size(); alpha += 4) _pixels[alpha] = 255;
}

void Texture2D::Resize(int width, int height) {
    SetSize(width, height);
    // The former picture is not kept: pixels become transparent black, or opaque black for RGB24.
    _pixels.assign(PixelCount() * (_format == TextureFormat::Alpha8 ? 1 : 4), 0);
    MakeOpaqueIfRgb();
}

Color Texture2D::GetPixel(int x, int y) const {
    // Places outside the texture follow the wrap mode, whereas SetPixel ignores them.
    return ToColor(Load(Wrapped(y, height(), wrapMode()) * width() + Wrapped(x, width(), wrapMode())));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at halves. With a width of 4, u = 0.5 gives 1.5, an even mix of pixels 1
    // and 2.
    const Vector2 place{u * width() - 0.5f, v * height() - 0.5f};
    // Leaves room for the x + 1 below, which would overflow at the largest int.
    const int x = std::min(FloorToInt(place.x), INT32_MAX - 1);
    const int y = std::min(FloorToInt(place.y), INT32_MAX - 1);
    const auto row = [&](int at) { return Color::Lerp(GetPixel(x, at), GetPixel(x + 1, at), place.x - x); };
    return Color::Lerp(row(y), row(y + 1), place.y - y);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x >= 0 && y >= 0 && x < width() && y < height()) Store(y * width() + x, ToColor32(color));
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> colors(PixelCount());
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = Load(i);
    return colors;
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> colors(PixelCount());
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = ToColor(Load(i));
    return colors;
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    // Checked before anything is stored, so a list of the wrong length changes nothing.
    if (colors.size() != PixelCount()) throw std::invalid_argument("A texture takes one colour for each pixel");
    for (std::size_t i = 0; i < colors.size(); ++i) Store(i, colors[i]);
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    std::vector<Color32> narrow(colors.size());
    std::ranges::transform(colors, narrow.begin(), ToColor32);
    SetPixels32(narrow);
}

void Texture2D::ReadPixels(const Rect& source, int x, int y) {
    const PixelRect wanted = PixelRect::From(source);
    // What lies outside the render target is not read, and the texture keeps its pixels there.
    const PixelRect area = wanted.Intersection(Graphics::targetRect());
    if (area.IsEmpty()) return;
    const Bitmap read = Graphics::ReadPixels(area);
    // Whatever was cut off at the left or bottom shifts the destination: if the wanted area starts
    // at -10 and the target at 0, the first column read goes to x + 10. The sums have 64 bits so
    // that they cannot overflow.
    const std::int64_t left = std::int64_t{x} + area.x - wanted.x;
    const std::int64_t bottom = std::int64_t{y} + area.y - wanted.y;
    // Both loops stay within the texture as well as the area read; subtracting `left` and `bottom`
    // leads back into the bitmap.
    for (auto row = std::max<std::int64_t>(bottom, 0); row < height() && row < bottom + area.height; ++row) {
        for (auto column = std::max<std::int64_t>(left, 0); column < width() && column < left + area.width; ++column) {
            Store(row * width() + column, read.At(column - left, row - bottom));
        }
    }
}

bool Texture2D::LoadImage(ByteView file) {
    try {
        bool hadAlpha = false;
        // Decoded into a bitmap of its own, so a file that cannot be decoded leaves the texture as
        // it was.
        const Bitmap bitmap = Bitmap::Decode(file, &hadAlpha);
        // Set before Take, which lays out the bytes by the format.
        _format = hadAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
        Take(bitmap);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Bitmap Texture2D::ToBitmap() const {
    // White, so that Alpha8 need only fill in its alpha.
    Bitmap bitmap(width(), height(), {255, 255, 255, 255});
    if (_format == TextureFormat::Alpha8) {
        for (std::size_t i = 0; i < _pixels.size(); ++i) bitmap.bytes()[i * 4 + 3] = _pixels[i];
    } else {
        // The four-byte formats have the bitmap's own layout.
        std::ranges::copy(_pixels, bitmap.bytes().begin());
    }
    return bitmap;
}

Bytes Texture2D::EncodeToPNG() const { return ToBitmap().EncodePng(_format != TextureFormat::RGB24); }
Bytes Texture2D::EncodeToJPG(int quality) const { return ToBitmap().EncodeJpeg(quality); }

GpuTexture& Texture2D::OnDevice(RenderDevice& device) const {
    return _gpu.Get(
        device,
        [&] {
            return device.CreateTexture({width(), height(), _format == TextureFormat::Alpha8, _mipmaps});
        },
        [&](GpuTexture& texture) { device.Upload(texture, _pixels); });
}

void Texture::Describe(Type<Texture>& type) {
    type.Extends<Asset>()
        .Property("width", &Texture::width)
        .Property("height", &Texture::height)
        .Property("texelSize", &Texture::texelSize)
        .Property("filterMode", &Texture::filterMode, &Texture::SetFilterMode)
        .Property("wrapMode", &Texture::wrapMode, &Texture::SetWrapMode);
}

void Texture2D::Describe(Type<Texture2D>& type) {
    // Defaults applies to the entry before it: here to the constructor's format and mipmaps, at
    // the end to the quality of EncodeToJPG.
    type.Extends<Texture>()
        .Constructor<int, int, TextureFormat, bool>()
        .Defaults(TextureFormat::RGBA32, false)
        .StaticProperty("whiteTexture", &Texture2D::whiteTexture)
        .StaticProperty("blackTexture", &Texture2D::blackTexture)
        .Property("format", &Texture2D::format)
        .Property("mipmapCount", &Texture2D::mipmapCount)
        .Method("GetPixel", &Texture2D::GetPixel)
        .Method("GetPixelBilinear", &Texture2D::GetPixelBilinear)
        .Method("SetPixel", &Texture2D::SetPixel)
        .Method("GetPixels", &Texture2D::GetPixels)
        .Method("GetPixels32", &Texture2D::GetPixels32)
        .Method("SetPixels", &Texture2D::SetPixels)
        .Method("SetPixels32", &Texture2D::SetPixels32)
        .Method("ReadPixels", &Texture2D::ReadPixels)
        .Method("Apply", &Texture2D::Apply)
        .Method("Resize", &Texture2D::Resize)
        .Method("LoadImage", &Texture2D::LoadImage)
        .Method("EncodeToPNG", &Texture2D::EncodeToPNG)
        .Method("EncodeToJPG", &Texture2D::EncodeToJPG)
        .Defaults(75);
}

}  // namespace kavrix
