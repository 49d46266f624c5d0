// The interface's sounds and the title's tune.
#include "sample_art/sound/track.h"
#include "sample_art/subjects.h"

namespace kavrix::art {
namespace {

Instrument Harp() { return {{1, 0.45f, 0.2f, 0.1f}, 0.004f, 0.9f}; }
Instrument Bell() { return {{1, 0.1f, 0, 0.25f}, 0.003f, 0.25f}; }
Instrument Flute() { return {{1, 0.18f, 0.07f}, 0.09f, 4}; }
Instrument Strings() { return {{1, 0.35f, 0.15f}, 0.9f, 12}; }

Track Click() {
    Track track(0.09f);
    track.Play({{1, 0.4f}, 0.001f, 0.02f}, 86, 0, 0.08f, 1);
    return track;
}

// The notes start 0.07 apart and ring for 0.6, so they overlap. For three pitches the track lasts
// 3 * 0.07 + 0.6 = 0.81.
Track Chime(std::initializer_list<int> pitches) {
    constexpr float kStep = 0.07f, kRing = 0.6f;
    Track track(kStep * pitches.size() + kRing);
    int played = 0;
    for (const int pitch : pitches) track.Play(Bell(), pitch, kStep * played++, kRing, 1);
    return track;
}

// Eight slow bars in six-eight time: a harp's broken chords and soft strings below a flute.
Track Tune() {
    struct Bar {
        int root;
        int third;                  // 4 semitones for major, 3 for minor
        std::array<int, 6> melody;  // 0 holds the note before
    };
    // Each melody must open with a pitch: zeros are counted only within their own bar, so one on
    // the first beat would leave the flute silent.
    constexpr Bar kBars[] = {
        {50, 4, {74, 0, 76, 78, 0, 81}}, {45, 4, {76, 0, 0, 73, 0, 69}},  {47, 3, {71, 0, 74, 78, 0, 76}},
        {43, 4, {74, 0, 0, 0, 71, 74}},  {50, 4, {81, 0, 78, 81, 0, 83}}, {43, 4, {83, 0, 81, 79, 0, 78}},
        {45, 4, {76, 0, 78, 76, 0, 73}}, {50, 4, {74, 0, 0, 0, 0, 0}},
    };
    constexpr float kBeat = 0.46f, kBar = 6 * kBeat;

    Track track(kBar * std::size(kBars));
    float start = 0;
    for (const Bar& bar : kBars) {
        // Root, fifth, and the third an octave up: 50, 57 and 66 in the first bar. At 1.2 bars
        // long, a chord overlaps the next.
        for (const int step : {0, 7, 12 + bar.third}) track.Play(Strings(), bar.root + step, start, kBar * 1.2f, 0.1f);
        const int brokenChord[] = {0, 7, 12, 12 + bar.third, 19, 12};
        for (int beat = 0; beat < 6; ++beat) {
            const float time = start + beat * kBeat;
            track.Play(Harp(), bar.root + brokenChord[beat], time, 2, 0.28f);
            // Counts the zeros that follow within the bar. The opening 74 has one after it, so it
            // lasts 2 beats, and the extra 0.3 below ties it to the next note.
            int length = 1;
            while (beat + length < 6 && bar.melody[beat + length] == 0) ++length;
            if (bar.melody[beat] != 0) track.Play(Flute(), bar.melody[beat], time, (length + 0.3f) * kBeat, 0.24f);
        }
        start += kBar;
    }
    // A beat and a half, which moves with kBeat, while the second echo is short and fixed.
    track.Echo(1.5f * kBeat, 0.25f);
    track.Echo(0.13f, 0.2f);
    return track;
}

}  // namespace

void MakeSounds(const ArtFolder& folder) {
    folder.Write("app/Resources/Sounds/click.wav", Click().EncodeWav(0.35f));
    folder.Write("app/Resources/Sounds/confirm.wav", Chime({74, 81, 86}).EncodeWav(0.45f));
    folder.Write("app/Resources/Musics/music_001.wav", Tune().EncodeWav(0.7f));
    // This one goes to a bundle instead of the application's resources, and its pitches fall where
    // confirm's rise.
    folder.Write("bundles/sound.bundle/notice.wav", Chime({88, 83}).EncodeWav(0.3f));
}

}  // namespace kavrix::art
