/*
 * Turns angles into picture directions, packs and unpacks colours, and does small sums on integers
 * and versions. The functions keep no state. The direction functions first number the sector and
 * then, if mirroring is wanted, look up the direction whose picture is used instead. Version
 * checks parse both texts before comparing them.
 */
#include "core/util/utils.h"

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

// Adding half a width centres sector 1 on 0 degrees. For 350 degrees and 8 directions the width is
// 45: 372.5 wraps to 12.5, which is sector 0 and so direction 1. The remainder puts a turned angle
// of exactly 360 in direction 1 too, so the result stays inside the index tables.
int DirectionOf(float angle, int directions) {
    const int width = 360 / directions;
    const float turned = Mathf::Repeat(angle + static_cast<float>(width) / 2, 360);
    return TruncateToInt(turned) / width % directions + 1;
}

std::optional<std::array<int, 3>> ParseVersion(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '.');
    if (parts.size() != 3) return std::nullopt;
    const auto number = [&](int index) { return ParseInteger(parts[index]).value_or(-1); };
    return std::array{number(0), number(1), number(2)};
}

}  // namespace

int Utils::GetDir8FromAngle(float angle, bool handleMirror) {
    const int direction = DirectionOf(angle, 8);
    return handleMirror ? direction8Idx[direction] : direction;
}

int Utils::GetDir6FromAngle(float angle, bool handleMirror) {
    const int direction = DirectionOf(angle, 6);
    return handleMirror ? direction6Idx[direction] : direction;
}

// With mirroring one picture serves both halves, so the angle does not matter.
int Utils::GetDir2FromAngle(float angle, bool handleMirror) { return handleMirror ? 1 : DirectionOf(angle, 2); }

Color32 Utils::ConvertColor(std::uint32_t packed) {
    const auto byte = [&](int index) { return static_cast<std::uint8_t>(packed >> 8 * index); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

std::uint32_t Utils::ConvertColor(Color32 color) {
    // Alpha is widened first: a byte promotes to int, where 255 << 24 does not fit.
    return color.r | color.g << 8 | color.b << 16 | std::uint32_t{color.a} << 24;
}

int Utils::IntPower(int number, unsigned power) {
    std::uint32_t result = 1;
    // Squares the factor for each binary digit of the power. For 3 to the 5th the factors are 3, 9
    // and 81, and 3 * 81 = 243. Unsigned arithmetic makes overflow wrap; power 0 gives 1.
    for (auto factor = static_cast<std::uint32_t>(number); power > 0; power /= 2, factor *= factor) {
        if (power % 2 == 1) result *= factor;
    }
    return static_cast<int>(result);
}

// The sign is not counted: -120 has 3 digits, and 0 has 1.
int Utils::GetDigitNum(int value) {
    int digits = 1;
    while ((value /= 10) != 0) ++digits;
    return digits;
}

bool Utils::CheckVersionGreatThen(std::string_view sAPKVersion, std::string_view sDefineVersion) {
    const auto own = ParseVersion(sAPKVersion);
    const auto required = ParseVersion(sDefineVersion);
    // Arrays compare part by part as numbers, so 1.10.0 is above 1.9.5. A text without exactly
    // three parts makes the answer false.
    return own && required && *own >= *required;
}

}  // namespace kavrix
