// The game's emblem: a compass star in a winged ring.
#include "sample_art/painting/palette.h"
#include "sample_art/subjects.h"

namespace kavrix::art {
namespace {

constexpr Vector2 kCenter{260, 120};
constexpr Color kLine = Rgb(0x3A2410);

void PaintWings(Painting& p) {
    const Vector2 shoulder = kCenter + Vector2{40, 22};
    for (const float layer : {1.f, 0.62f}) {
        for (int feather = 5; feather >= 0; --feather) {
            // The feathers are drawn from 5, the shortest at 222 - 120 = 102, to 0, the longest at
            // 222, so longer ones lie over shorter ones. The second layer repeats the fan at 0.62
            // of the length on top of the first.
            const Vector2 tip = Around(shoulder, 64 + feather * 9.5f, (222 - feather * 24) * layer);
            const Paint sheen = Radial(kCenter, 250 * layer, {kBronze, kBronze, kGold, kCream});
            // Only one shoulder is worked out; mirroring about the centre gives the other wing.
            p.Ink(Mirrored(Leaf(shoulder, tip, 27), kCenter.x), sheen, kLine, 1.5f);
        }
    }
}

// Each point has a lit and a shaded side.
void PaintPoints(Painting& p, float firstAngle, float length, float waist) {
    for (float angle = firstAngle; angle < 360; angle += 90) {
        const Vector2 tip = Around(kCenter, angle, length);
        const Vector2 left = Around(kCenter, angle - 45, waist), right = Around(kCenter, angle + 45, waist);
        // The whole point is inked in the darker shades first, then one half is filled with
        // lighter ones, so the outline runs round both.
        p.Ink(Polygon({kCenter, left, tip, right}), Radial(kCenter, length, {kGold, kBronze}), kLine, 1.2f);
        p.Fill(Polygon({kCenter, left, tip}), Radial(kCenter, length, {kWhite, kCream, kGold}));
    }
}

}  // namespace

void MakeEmblem(const ArtFolder& folder) {
    Painting p(520, 240);
    // Painted from back to front: the ring hides the roots of the wings, and the long points, 108
    // against the ring's radius of 70, cross over it and over the short diagonal ones.
    p.Glow(Circle(kCenter, 60), kGold.WithAlpha(0.8f), 58);
    PaintWings(p);
    p.Fill(Circle(kCenter, 70), Radial(kCenter, 70, {Rgb(0x4F8FE0), kDusk, kNight}));
    p.Ink(Outline(Circle(kCenter, 70), 9), Gilding(40, 200), kLine, 1.5f);
    p.Fill(Outline(Circle(kCenter, 56), 1.2f), kGold.WithAlpha(0.7f));
    PaintPoints(p, 45, 60, 17);
    PaintPoints(p, 0, 108, 24);
    p.Glow(Circle(kCenter, 10), kAqua, 26);
    p.Ink(Circle(kCenter, 11), Radial(kCenter - Vector2{3, 4}, 16, {kWhite, kAqua, Rgb(0x2070C8)}), kLine, 1.5f);
    folder.Write("app/Resources/Skin/emblem.png", p);
}

}  // namespace kavrix::art
