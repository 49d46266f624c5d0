/*
 * Pins the random source to a known sequence, then checks weighted choice and shuffling by their
 * properties. The clock is set before the first draw because the seed comes from it, and since
 * each draw moves the sequence on, the order of the calls in the first test matters.
 */
#include "core/vq_random.h"

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/service.h"

namespace kavrix::VqRandom {
namespace {

TEST(VqRandom, SeedOfOneMillisecondGivesTheKnownSequence) {
    Provide<Clock>(std::make_shared<VirtualClock>(std::chrono::system_clock::time_point(std::chrono::milliseconds(1))));
    EXPECT_EQ(Random::_Rand(), 41);
    EXPECT_EQ(Random::Randrange(5, 2), 5) << "and takes no draw";
    EXPECT_EQ(Random::Randint(40000), 18467);
    // The width of this range overflows an int, yet the draw of 6334 must still be added to the
    // lower end.
    EXPECT_EQ(Random::Randrange(INT32_MIN, INT32_MAX), INT32_MIN + 6334);
    EXPECT_EQ(Random::GetRandom(), 26500 % 100);
}

TEST(VqRandom, ChoicesFollowTheirWeights) {
    const std::array letters{'a', 'b', 'c'};
    std::map<char, int> counts;
    // The weight 99 has no letter and is ignored, leaving a total of 4. So 'c' is expected in 3/4
    // of 4000 draws; a margin of 250 is about nine standard deviations.
    for (int draw = 0; draw < 4000; ++draw) ++counts[ExtRandom<char>::WeightedChoice(letters, std::array{1, 0, 3, 99})];
    EXPECT_EQ(counts['b'], 0);
    EXPECT_NEAR(counts['c'], 3000, 250);
    // When all weights are zero, the first item is chosen.
    EXPECT_EQ(ExtRandom<char>::WeightedChoice(letters, std::array{0, 0, 0}), 'a');
    EXPECT_THROW(ExtRandom<char>::WeightedChoice(letters, std::array{1}), std::invalid_argument);
    EXPECT_THROW(ExtRandom<char>::Choice({}), std::invalid_argument);
}

TEST(VqRandom, ShuffleEmptiesAListButNotAnArray) {
    std::array<int, 30> array;
    std::iota(array.begin(), array.end(), 0);
    std::vector<int> list = ExtRandom<int>::Shuffle(array);
    EXPECT_TRUE(std::ranges::is_sorted(array));
    EXPECT_FALSE(std::ranges::is_sorted(list));
    // Passing the vector moves its items into the result, so it is empty afterwards; the array
    // above was only copied from.
    EXPECT_THAT(ExtRandom<int>::Shuffle(list), testing::UnorderedElementsAreArray(array));
    EXPECT_THAT(list, testing::IsEmpty());
}

}  // namespace
}  // namespace kavrix::VqRandom
