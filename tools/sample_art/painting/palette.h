// The colours that hold the sample's look together: night blue and gold.
#pragma once

#include "sample_art/painting/painting.h"

namespace kavrix::art {

constexpr Color kWhite = Rgb(0xFFFFFF);
constexpr Color kInk = Rgb(0x0B1024);
constexpr Color kNight = Rgb(0x141C3C);
constexpr Color kDusk = Rgb(0x263566);
constexpr Color kSteel = Rgb(0x5A73B8);
constexpr Color kCream = Rgb(0xFFF3CF);
constexpr Color kGold = Rgb(0xF0C566);
constexpr Color kBronze = Rgb(0xA8722C);
constexpr Color kAqua = Rgb(0x6FE3F0);

// Polished gold, lit from above.
inline Paint Gilding(float top, float bottom) { return Vertical(top, bottom, {kCream, kGold, kBronze}); }

}  // namespace kavrix::art
