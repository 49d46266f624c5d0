// The sliced pictures that windows are made of. They ship in the application, since the title and the loading screen
// need them before anything is downloaded.
#include "sample_art/painting/palette.h"
#include "sample_art/subjects.h"

namespace kavrix::art {
namespace {

// With a margin of 12 for its shadow.
Painting Panel() {
    Painting p(128, 128);
    const Shape body = Box({12, 12, 104, 104}, 14);
    p.Glow(Move(body, {0, 2}), kInk.WithAlpha(0.8f), 11);
    p.Fill(body, Vertical(12, 116, {kDusk.WithAlpha(0.96f), kNight.WithAlpha(0.96f), kNight.WithAlpha(0.96f)}));
    p.Fill(Outline(body, 2), Gilding(-20, 130));
    p.Fill(Outline(Grow(body, -6.5f), 1), kGold.WithAlpha(0.22f));
    // One star is mirrored about the middle, 64, so x = 25 also gives 103, and the two rows fill
    // all four corners.
    for (const float y : {25.f, 103.f}) p.Fill(Mirrored(Star({25, y}, 4, 7, 2), 64), kGold);
    return p;
}

Painting Plate(const Paint& fill, Color rim, float rimWidth = 1.5f) {
    Painting p(48, 48);
    const Shape body = Box({2, 2, 44, 44}, 10);
    p.Fill(body, fill);
    p.Fill(Outline(body, rimWidth), rim);
    return p;
}

Painting Button(Color light, Color dark, Color rim) {
    Painting p(96, 72);
    const Shape body = Box({6, 5, 84, 58}, 16);
    // Moved down by 3 with a reach of 6, the shadow ends at 63 + 3 + 6 = 72, just at the picture's
    // lower edge, and at 0 and 96 on the sides. A larger reach needs a larger picture.
    p.Glow(Move(body, {0, 3}), kInk.WithAlpha(0.9f), 6);
    p.Fill(body, Vertical(5, 63, {light, dark}));
    // A gloss on the upper half, inset by 4 from the sides so that it stays inside the rim.
    p.Fill(Box({10, 8, 76, 25}, 12), Vertical(8, 33, {kWhite.WithAlpha(0.3f), kWhite.WithAlpha(0.03f)}));
    p.Fill(Outline(body, 2), Vertical(5, 63, {rim, Color::Lerp(rim, dark, 0.55f)}));
    return p;
}

// White, to be tinted.
Painting Bar() {
    Painting p(32, 16);
    p.Fill(Box({0, 0, 32, 16}, 3), Vertical(0, 16, {kWhite, kWhite, Rgb(0xD0D0D0), Rgb(0xA8A8A8)}));
    return p;
}

Painting Divider() {
    Painting p(400, 20);
    // Gold with no opacity, so that the ends fade without drifting towards another colour.
    const Color clear = kGold.WithAlpha(0);
    // The circle cuts a gap from x = 184 to 216, which leaves 6 free on either side of the star.
    p.Fill(Line({0, 10}, {400, 10}, 1.6f) - Circle({200, 10}, 16),
           Linear({0, 0}, {400, 0}, {clear, kGold, kGold, clear}));
    p.Fill(Star({200, 10}, 4, 10, 3), kCream);
    return p;
}

// A dark band that fades at both ends, to carry text over a picture.
Painting Ribbon() {
    Painting p(256, 48);
    const auto fading = [](Color color) {
        return Linear({0, 0}, {256, 0}, {color.WithAlpha(0), color, color, color.WithAlpha(0)});
    };
    p.Cover(fading(kInk.WithAlpha(0.62f)));
    for (const float y : {0.f, 47.f}) p.Fill(Box({0, y, 256, 1}), fading(kGold.WithAlpha(0.8f)));
    return p;
}

Painting Shade() {
    // The picture changes only from top to bottom, so it needs no more than a narrow strip.
    Painting p(4, 128);
    p.Cover(Vertical(0, 128, {kInk.WithAlpha(0), kInk.WithAlpha(0.25f), kInk.WithAlpha(0.65f), kInk.WithAlpha(0.9f)}));
    return p;
}

Painting Halo() {
    Painting p(128, 128);
    // 6 + 58 = 64, half the picture, so the glow ends just at the edges.
    p.Glow(Circle({64, 64}, 6), kWhite, 58);
    return p;
}

Painting Dot() {
    Painting p(32, 32);
    p.Glow(Circle({16, 16}, 7), kWhite.WithAlpha(0.7f), 9);
    p.Fill(Circle({16, 16}, 7), kWhite);
    return p;
}

// A round frame, with a disc to go behind it.
Painting Medallion(bool filled) {
    Painting p(128, 128);
    const Shape disc = Circle({64, 64}, 58);
    if (filled) {
        // The gradient's centre lies above the disc's, so its radius must still reach the bottom
        // rim: 64 + 58 - 40 = 82, within 84.
        p.Fill(disc, Radial({64, 40}, 84, {kSteel, kDusk, kNight}));
    } else {
        p.Ink(Outline(disc, 5), Gilding(0, 128), kInk.WithAlpha(0.7f), 1.5f);
    }
    return p;
}

}  // namespace

void MakeSkin(const ArtFolder& folder) {
    const std::string skin = "app/Resources/Skin/";
    // The margins must clear what may not stretch: here the stars end at 25 + 7 = 32, within 40.
    // Plate's corners end at 2 + 10 = 12, within 16, and Button's at 22 and 21, within 26 and 24.
    folder.Write(skin + "panel.png", Panel(), {40, 40});
    folder.Write(skin + "well.png", Plate(kInk.WithAlpha(0.66f), kSteel.WithAlpha(0.55f)), {16, 16});
    folder.Write(skin + "card.png", Plate(Vertical(0, 48, {Rgb(0x30427C), kDusk}), kSteel.WithAlpha(0.7f)), {16, 16});
    folder.Write(skin + "chosen.png", Plate(kGold.WithAlpha(0.16f), kGold, 2.5f), {16, 16});
    folder.Write(skin + "button_gold.png", Button(Rgb(0xFBDC86), Rgb(0xD6902F), kCream), {26, 24});
    folder.Write(skin + "button_blue.png", Button(Rgb(0x4A68B8), Rgb(0x27397A), Rgb(0xA9C0F5)), {26, 24});
    folder.Write(skin + "bar.png", Bar());
    folder.Write(skin + "divider.png", Divider());
    folder.Write(skin + "ribbon.png", Ribbon());
    folder.Write(skin + "shade.png", Shade());
    folder.Write(skin + "halo.png", Halo());
    folder.Write(skin + "dot.png", Dot());
    folder.Write(skin + "disc.png", Medallion(true));
    folder.Write(skin + "ring.png", Medallion(false));
}

}  // namespace kavrix::art
