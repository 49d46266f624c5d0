// The game's own random numbers: one linear congruential generator for the run, with 15 bits to a draw, and the choices
// that are built on it.
#pragma once

#include <cstdint>
#include <numeric>
#include <span>
#include <stdexcept>
#include <vector>

namespace kavrix::VqRandom {

class Random {
public:
    // From 0 to 32767.
    static int _Rand();
    // From 0 up to but not including `v`.
    static int Randint(int v) { return Randrange(0, v); }
    // From `min` up to but not including `max`; `min` when there is nothing between.
    static int Randrange(int min, int max);
    static int GetRandom() { return Randint(100); }
};

template <class T>
class ExtRandom {
public:
    static bool SplitChance() { return Random::Randrange(0, 2) == 0; }
    static bool Chance(int nProbabilityFactor, int nProbabilitySpace) {
        return Random::Randrange(0, nProbabilitySpace) < nProbabilityFactor;
    }

    static T Choice(std::span<const T> elements) {
        if (elements.empty()) throw std::invalid_argument("There is nothing to choose from");
        return elements[DrawIndex(elements.size())];
    }

    // The first element when nothing has weight.
    static T WeightedChoice(std::span<const T> elements, std::span<const int> nWeights) {
        if (elements.empty() || nWeights.size() < elements.size()) {
            throw std::invalid_argument("A weighted choice needs elements and a weight for each");
        }
        nWeights = nWeights.first(elements.size());
        std::int64_t drawn = DrawIndex(std::accumulate(nWeights.begin(), nWeights.end(), std::int64_t{0}));
        for (std::size_t index = 0; index < elements.size(); drawn -= nWeights[index++]) {
            if (drawn < nWeights[index]) return elements[index];
        }
        return elements.front();
    }

    // An array stays as it is.
    static std::vector<T> Shuffle(std::span<const T> array) {
        std::vector<T> list(array.begin(), array.end());
        return Shuffle(list);
    }

    // A list is emptied: its elements move to the result.
    static std::vector<T> Shuffle(std::vector<T>& list) {
        std::vector<T> shuffled;
        while (!list.empty()) {
            const auto drawn = list.begin() + DrawIndex(list.size());
            shuffled.push_back(std::move(*drawn));
            list.erase(drawn);
        }
        return shuffled;
    }

private:
    static int DrawIndex(std::int64_t count) { return count > 0 ? static_cast<int>(Random::_Rand() % count) : 0; }
};

}  // namespace kavrix::VqRandom
