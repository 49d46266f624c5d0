// Pixels in memory, and their PNG and JPEG forms. Any thread may use it.
#pragma once

#include "engine/base/bytes.h"
#include "engine/base/math.h"

namespace kavrix {

// A rectangle of whole pixels, counted from the bottom left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
    // Rounds the edges; any numbers are accepted.
    static PixelRect From(const Rect& rect);

    bool operator==(const PixelRect&) const = default;
};

// Four bytes a pixel (red, green, blue, alpha), the bottom row first.
class Bitmap {
public:
    static constexpr int kLargestSide = 8192;

    Bitmap() = default;
    // Throws for a side outside [1, kLargestSide].
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    // From PNG or JPEG; throws for anything else. `hadAlpha` learns whether the file has an alpha channel.
    static Bitmap Decode(ByteView file, bool* hadAlpha = nullptr);
    static void CheckSize(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    ByteView bytes() const { return _bytes; }
    std::span<std::uint8_t> bytes() { return _bytes; }

    // Both throw for a place outside the bitmap.
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 color);
    void MakeOpaque();

    Bytes EncodePng(bool withAlpha = true) const;
    Bytes EncodeJpeg(int quality = 75) const;

private:
    std::size_t OffsetOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    Bytes _bytes;
};

}  // namespace kavrix
