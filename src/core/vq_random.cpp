/*
 * Keeps one generator per run, seeded from the wall clock in milliseconds; each draw advances it.
 */
#include "core/vq_random.h"

#include "engine/base/clock.h"
#include "engine/base/per_run.h"

namespace kavrix::VqRandom {
namespace {

std::uint32_t MillisecondTicks() {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Clock::Current().WallTime());
    return static_cast<std::uint32_t>(now.time_since_epoch().count());
}

struct Generator {
    std::uint32_t _holdRand = MillisecondTicks();
};

}  // namespace

int Random::_Rand() {
    std::uint32_t& state = PerRun<Generator>()._holdRand;
    // Unsigned wrap-around is the generator's modulus, 2 to the 32nd.
    state = state * 214013 + 2531011;
    return static_cast<int>(state >> 16 & 0x7FFF);
}

int Random::Randrange(int min, int max) {
    // The width is taken in 64 bits, as max - min may not fit an int. For 5 to 8 it is 3, so a
    // draw of 7 gives 5 + 1 = 6.
    return max <= min ? min : min + static_cast<int>(_Rand() % (std::int64_t{max} - min));
}

}  // namespace kavrix::VqRandom
