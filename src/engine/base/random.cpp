/*
 * Draws numbers, directions and points from one per-run Mersenne Twister, so every draw advances
 * the same sequence and InitState makes it repeatable.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/base/per_run.h"

namespace kavrix {
namespace {

struct Generator {
    std::mt19937 engine{std::random_device{}()};
};

Vector2 OnUnitCircle() {
    const float angle = Random::Range(0.f, 2 * Mathf::PI);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void Random::InitState(int seed) { PerRun<Generator>().engine.seed(static_cast<std::uint32_t>(seed)); }

int Random::Range(int min, int max) {
    if (min == max) return min;
    using Uniform = std::uniform_int_distribution<int>;
    // The first bound is included and the second is not, in either order: Range(5, 2) gives 3, 4
    // or 5.
    return (min < max ? Uniform(min, max - 1) : Uniform(max + 1, min))(PerRun<Generator>().engine);
}

float Random::Range(float min, float max) { return Mathf::Lerp(min, max, value()); }

float Random::value() { return std::uniform_real_distribution<float>()(PerRun<Generator>().engine); }

Vector2 Random::insideUnitCircle() {
    // Area grows with the squared radius; without the root, points would crowd the centre.
    const float radius = std::sqrt(value());
    return OnUnitCircle() * radius;
}

Vector3 Random::insideUnitSphere() {
    const float radius = std::cbrt(value());
    return onUnitSphere() * radius;
}

Vector3 Random::onUnitSphere() {
    // Slices of equal height have equal area on a sphere, so a uniform z spreads evenly.
    const float z = Range(-1.f, 1.f);
    return ToVector3(OnUnitCircle() * std::sqrt(1 - z * z), z);
}

}  // namespace kavrix
