// Everything that is generated for the sample game: one function, and one file in subjects/, for each subject.
#pragma once

#include "sample_art/art_folder.h"

namespace kavrix::art {

void MakeBackdrops(const ArtFolder& folder);
void MakeBag(const ArtFolder& folder);
void MakeCharacters(const ArtFolder& folder);
void MakeEmblem(const ArtFolder& folder);
void MakeFonts(const ArtFolder& folder);
void MakeIcons(const ArtFolder& folder);
void MakeMeadow(const ArtFolder& folder);
void MakePortraits(const ArtFolder& folder);
void MakeSkin(const ArtFolder& folder);
void MakeSounds(const ArtFolder& folder);
void MakeStory(const ArtFolder& folder);

// Makes every subject, side by side. The same build always writes the same bytes.
void MakeSampleArt(const ArtFolder& folder);

}  // namespace kavrix::art
