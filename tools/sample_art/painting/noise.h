// Chance that is the same in every run: each function depends on its arguments alone.
#pragma once

#include "engine/base/math.h"

namespace kavrix::art {

// All three answer a number in [0, 1).
float Chance(int a, int b = 0);
// Smooth, with features about one unit across.
float Noise(Vector2 point);
// Noise with `octaves` ever finer layers of detail.
float FractalNoise(Vector2 point, int octaves);

}  // namespace kavrix::art
