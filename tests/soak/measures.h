// What a long run watches for growth: the engine's objects, the scripts' heap and references, the process's memory
// and descriptors. Taken at the same point of each round, so that two samples are comparable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavrix::soak {

struct Measure {
    const char* name;
    const char* unit;
    // How far the last sample may lie above the first one after the warm-up; negative for a figure that is only shown.
    std::int64_t allowance;
};

// In the order of Sample's figures.
const std::vector<Measure>& Measures();

using Sample = std::vector<std::int64_t>;

// Collects the scripts' garbage first, so that the heap and the references are what is really kept.
Sample TakeSample();

std::string Describe(const Sample& sample);

// One line for each measure that grew beyond its allowance from `before` to `after`; empty when all stayed flat.
std::vector<std::string> Growth(const Sample& before, const Sample& after);

}  // namespace kavrix::soak
