/*
 * Converts between picture files and pixels in memory with the stb libraries, and does the
 * arithmetic of pixel rectangles. Files begin with the top row and a Bitmap with the bottom one,
 * so Decode turns the rows over on the way in and FileRows on the way out. Both encoders hand the
 * result of FileRows to stb, which returns the file through AppendTo. At and Set rely on OffsetOf
 * for their bounds check.
 */
#include "engine/base/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/numbers.h"

namespace kavrix {
namespace {

constexpr int kChannels = 4;

// stb_image can read further formats, so the first bytes decide what is passed on to it.
bool IsPngOrJpeg(ByteView file) { return AsText(file).starts_with("\x89PNG") || AsText(file).starts_with("\xFF\xD8"); }

// As files have them: the top row first, with the first `channels` bytes of each pixel.
Bytes FileRows(const Bitmap& bitmap, int channels) {
    // Room for the channels that are kept: 2 x 2 pixels are 16 bytes here and 12 with three
    // channels.
    Bytes rows(bitmap.bytes().size() / kChannels * channels);
    std::uint8_t* out = rows.data();
    for (int y = bitmap.height() - 1; y >= 0; --y) {
        const std::uint8_t* pixel = bitmap.bytes().data() + static_cast<std::size_t>(y) * bitmap.width() * kChannels;
        for (int x = 0; x < bitmap.width(); ++x, pixel += kChannels) out = std::copy_n(pixel, channels, out);
    }
    return rows;
}

// The callback for stb, which may deliver a file in several pieces; `file` is the Bytes to extend.
void AppendTo(void* file, void* data, int size) {
    auto& bytes = *static_cast<Bytes*>(file);
    bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

}  // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    // The far edges are added in 64 bits, since x + width may not fit an int. The resulting width
    // does, as it exceeds neither of the two. For x 0 and 6, both 4 wide, the edges are 6 and 4,
    // and the -2 between them becomes 0.
    const auto right = std::min(std::int64_t{x} + width, std::int64_t{other.x} + other.width);
    const auto top = std::min(std::int64_t{y} + height, std::int64_t{other.y} + other.height);
    return {left, bottom, static_cast<int>(std::max<std::int64_t>(right - left, 0)),
            static_cast<int>(std::max<std::int64_t>(top - bottom, 0))};
}

PixelRect PixelRect::From(const Rect& rect) {
    static constexpr int kFar = 1 << 24;
    const auto edge = [](float value) { return std::clamp(RoundToInt(value), -kFar, kFar); };
    // The size is the difference of rounded edges, so rectangles that share an edge still meet
    // after rounding. From 0.6 to 2.6 the edges become 1 and 3. The clamp keeps the difference
    // within an int.
    return {edge(rect.x), edge(rect.y), edge(rect.xMax()) - edge(rect.x), edge(rect.yMax()) - edge(rect.y)};
}

Bitmap::Bitmap(int width, int height, Color32 fill) : _width(width), _height(height) {
    // Comes before the resize, where a negative side would turn into a huge size.
    CheckSize(width, height);
    _bytes.resize(static_cast<std::size_t>(width) * height * kChannels);
    if (fill == Color32{0, 0, 0, 0}) return;
    for (std::size_t i = 0; i < _bytes.size(); i += kChannels) std::memcpy(&_bytes[i], &fill, kChannels);
}

void Bitmap::CheckSize(int width, int height) {
    if (width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide) return;
    throw std::invalid_argument(
        Format("A picture cannot be {0} x {1} pixels: its sides are from 1 to {2}", width, height, kLargestSide));
}

Bitmap Bitmap::Decode(ByteView file, bool* hadAlpha) {
    // stb counts bytes in an int, so a longer file is cut there instead of overflowing.
    const int size = static_cast<int>(std::min<std::size_t>(file.size(), INT_MAX));
    int width = 0, height = 0, channels = 0;
    if (!IsPngOrJpeg(file) || !stbi_info_from_memory(file.data(), size, &width, &height, &channels)) {
        throw std::runtime_error("Not a PNG or JPEG picture");
    }
    // The header already tells the size, so a picture that is too large is refused before its
    // pixels are decoded.
    CheckSize(width, height);
    // stb expands the pixels to four channels, while `channels` still receives the number in the
    // file.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), size, &width, &height, &channels, kChannels), stbi_image_free);
    if (!pixels) throw std::runtime_error("The picture is damaged");

    Bitmap bitmap(width, height);
    const std::size_t rowSize = static_cast<std::size_t>(width) * kChannels;
    for (int y = 0; y < height; ++y) {
        std::copy_n(pixels.get() + y * rowSize, rowSize, bitmap._bytes.data() + (height - 1 - y) * rowSize);
    }
    // One channel is grey and three are colour; two and four are the same with alpha.
    if (hadAlpha) *hadAlpha = channels % 2 == 0;
    return bitmap;
}

std::size_t Bitmap::OffsetOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range(Format("Pixel ({0}, {1}) lies outside a picture of {2} x {3}", x, y, _width, _height));
    }
    // In a picture 4 pixels wide, (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    return (static_cast<std::size_t>(y) * _width + x) * kChannels;
}

Color32 Bitmap::At(int x, int y) const {
    const std::uint8_t* pixel = &_bytes[OffsetOf(x, y)];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Bitmap::Set(int x, int y, Color32 color) { std::memcpy(&_bytes[OffsetOf(x, y)], &color, kChannels); }

void Bitmap::MakeOpaque() {
    std::uint8_t* const end = _bytes.data() + _bytes.size();
    for (std::uint8_t* pixel = _bytes.data(); pixel != end; pixel += kChannels) pixel[3] = 255;
}

Bytes Bitmap::EncodePng(bool withAlpha) const {
    // Refuses a default-constructed Bitmap, whose sides are 0.
    CheckSize(_width, _height);
    const int channels = withAlpha ? 4 : 3;
    Bytes file;
    // The closing 0 is the stride; stb then takes the rows to follow each other without gaps.
    if (!stbi_write_png_to_func(AppendTo, &file, _width, _height, channels, FileRows(*this, channels).data(), 0)) {
        throw std::runtime_error("The picture could not be encoded as PNG");
    }
    return file;
}

Bytes Bitmap::EncodeJpeg(int quality) const {
    Bytes file;
    // JPEG has no alpha, so colours are written as they are stored, whatever their alpha.
    if (!stbi_write_jpg_to_func(AppendTo, &file, _width, _height, 3, FileRows(*this, 3).data(),
                                std::clamp(quality, 1, 100))) {
        throw std::runtime_error("The picture could not be encoded as JPEG");
    }
    return file;
}

}  // namespace kavrix
