/*
 * Turns integers into repeatable pseudo-random numbers by hashing, then builds smooth noise by
 * easing between the hashes at the corners of a grid, and layers that noise for finer detail.
 */
#include "sample_art/painting/noise.h"

namespace kavrix::art {

float Chance(int a, int b) {
    std::uint32_t bits = static_cast<std::uint32_t>(a) * 0x9E3779B1u + static_cast<std::uint32_t>(b) * 0x85EBCA77u + 1;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>((bits ^ bits >> 15) >> 8) / (1 << 24);
}

float Noise(Vector2 point) {
    // Rounding down, not toward zero, keeps cells equally wide on both sides of 0.
    const int x = static_cast<int>(std::floor(point.x)), y = static_cast<int>(std::floor(point.y));
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const auto row = [&](int at) { return Mathf::Lerp(Chance(x, at), Chance(x + 1, at), ease(point.x - x)); };
    return Mathf::Lerp(row(y), row(y + 1), ease(point.y - y));
}

float FractalNoise(Vector2 point, int octaves) {
    float sum = 0, weights = 0, weight = 1;
    for (int i = 0; i < octaves; ++i, weight /= 2) {
        sum += Noise(point) * weight;
        weights += weight;
        point = point * 2.03f + Vector2{17, 5};
    }
    // Dividing by the weights keeps the range; four octaves weigh 1.875 together. At least one
    // octave is needed.
    return sum / weights;
}

}  // namespace kavrix::art
