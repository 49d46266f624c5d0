/*
 * Runs the generators in parallel, each on its own thread, and returns when all have ended.
 */
#include "sample_art/subjects.h"

#include <future>

namespace kavrix::art {

void MakeSampleArt(const ArtFolder& folder) {
    constexpr std::array kSubjects{
        MakeBackdrops, MakeBag,       MakeCharacters, MakeEmblem, MakeFonts, MakeIcons,
        MakeMeadow,    MakePortraits, MakeSkin,       MakeSounds, MakeStory,
    };
    std::vector<std::future<void>> work;
    for (const auto make : kSubjects) work.push_back(std::async(std::launch::async, make, folder));
    // Passes on a generator's exception; the remaining futures still wait for their threads when
    // they are destroyed.
    for (auto& subject : work) subject.get();
}

}  // namespace kavrix::art
