// The bag: item icons by number (64 units, 96 pixels), the quality frames of a slot, golden digits and a spinning coin.
#include <cmath>
#include <numbers>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "sample_art/painting/palette.h"
#include "sample_art/subjects.h"

namespace kavrix::art {
namespace {

constexpr float kIconScale = 1.5f;  // pixels for each unit
constexpr int kCoinFrames = 8;
// At 1.5 pixels a unit this makes exactly 48 units. A size that gave a fraction would be cut off
// in CoinSheet, and its cells would drift from the rectangles in CoinNames.
constexpr int kCoinPixels = 72;

Painting Icon() { return Painting(64, 64, kIconScale); }

Painting Flask(Color light, Color dark) {
    Painting p = Icon();
    // Neck and belly are joined first, so the ink runs round both with no line between them.
    const Shape body = Circle({32, 40}, 17) | Box({26, 12, 12, 16}, 2);
    p.Ink(body, Radial({26, 34}, 24, {Color::Lerp(light, kWhite, 0.35f), light, dark}), kInk, 1.6f);
    // The darker lower half, cut from the belly alone. The circle comes first in the intersection
    // because its box is the one kept.
    p.Fill(Circle({32, 40}, 17) & Box({0, 41, 64, 30}), dark.WithAlpha(0.55f));
    p.Fill(Leaf({22, 30}, {24, 46}, 5), kWhite.WithAlpha(0.5f));
    // Painted last, to cover the top of the neck.
    p.Ink(Box({24, 6, 16, 8}, 3), Vertical(6, 14, {Rgb(0xC58B52), Rgb(0x7A4A22)}), kInk, 1.4f);
    return p;
}

Painting Herb() {
    Painting p = Icon();
    const Color leaf = Rgb(0x5DBE5A), shade = Rgb(0x2F7A3A);
    p.Fill(Line({32, 58}, {32, 22}, 3), shade);
    // From the stem to the tip. The gradient uses the same two ends, so each leaf is dark at its
    // root and pale at its tip.
    for (const auto& [from, to] : {std::pair<Vector2, Vector2>{{32, 40}, {12, 26}},
                                   {{32, 40}, {52, 26}},
                                   {{32, 30}, {20, 10}},
                                   {{32, 30}, {44, 10}}}) {
        p.Ink(Leaf(from, to, 12), Linear(from, to, {shade, leaf, Rgb(0xB6EE8C)}), kInk.WithAlpha(0.8f), 1.2f);
    }
    return p;
}

Painting Scroll() {
    Painting p = Icon();
    const Paint paper = Vertical(14, 50, {Rgb(0xFFF1C8), Rgb(0xE6C88A)});
    p.Ink(Box({14, 14, 36, 36}, 2), paper, kInk, 1.4f);
    for (const float y : {24.f, 31.f, 38.f}) p.Fill(Line({20, y}, {44, y}, 2), Rgb(0xA07A48, 0.7f));
    // The rollers come after the paper and hide its upper and lower edges.
    for (const float y : {12.f, 52.f}) {
        p.Ink(Box({10, y - 4, 44, 8}, 4), Vertical(y - 4, y + 4, {Rgb(0xE9C27A), Rgb(0x9A6A2E)}), kInk, 1.4f);
    }
    p.Ink(Circle({42, 46}, 5), Rgb(0xD0423C), kInk, 1.2f);
    return p;
}

Painting Key() {
    Painting p = Icon();
    // One shape for ring, shaft and teeth, so the outline has no breaks where they meet. The ring
    // runs from radius 7 to 13.
    const Shape key = Outline(Circle({20, 22}, 10), 6) | Line({27, 29}, {52, 54}, 6) | Line({44, 46}, {50, 40}, 5) |
                      Line({50, 52}, {56, 46}, 5);
    p.Ink(key, Gilding(8, 58), kInk, 1.6f);
    return p;
}

Painting Ruby() {
    Painting p = Icon();
    // The whole stone with its outline. The facets that follow have no ink and lie on top, leaving
    // this dark red at the lower sides.
    p.Ink(Polygon({{18, 14}, {46, 14}, {58, 28}, {32, 56}, {6, 28}}), Rgb(0xB81E3A), kInk, 1.4f);
    p.Fill(Polygon({{18, 14}, {46, 14}, {58, 28}, {6, 28}}), Rgb(0xFF5A6E));
    p.Fill(Polygon({{20, 28}, {44, 28}, {32, 56}}), Vertical(28, 56, {Rgb(0xF0354F), Rgb(0x9E1530)}));
    p.Fill(Polygon({{32, 14}, {44, 28}, {20, 28}}), Rgb(0xFFC2CA));
    p.Fill(Star({47, 15}, 4, 9, 1.8f), kWhite);
    return p;
}

Painting Apple() {
    Painting p = Icon();
    const Shape fruit = Circle({24, 38}, 15) | Circle({40, 38}, 15) | Circle({32, 46}, 12);
    // The gradient's center is up and to the left of the middle, which makes the fruit look round
    // and lit from there.
    p.Ink(fruit, Radial({24, 30}, 30, {Rgb(0xFF8E7A), Rgb(0xE03A32), Rgb(0x8E1A1E)}), kInk, 1.6f);
    p.Fill(Line({32, 24}, {34, 12}, 3), Rgb(0x6A3F1E));
    p.Ink(Leaf({34, 18}, {50, 10}, 8), Rgb(0x62C25A), kInk.WithAlpha(0.8f), 1.2f);
    p.Fill(Leaf({18, 32}, {22, 44}, 4), kWhite.WithAlpha(0.45f));
    return p;
}

Painting Feather() {
    Painting p = Icon();
    p.Ink(Leaf({14, 56}, {50, 8}, 20), Linear({14, 56}, {50, 8}, {Rgb(0x4B6FD0), kAqua, kWhite}), kInk, 1.4f);
    // The quill goes on top of the vane and sticks out below its lower tip.
    p.Fill(Line({12, 58}, {46, 14}, 1.8f), kCream);
    return p;
}

// A square that the icon sits in, rimmed in the colour of the item's quality.
Painting Frame(Color rim) {
    Painting p(96, 96);
    // The same box as in SlotBack, so the rim falls on the edge of the slot when one is laid over
    // the other.
    const Shape body = Box({4, 4, 88, 88}, 14);
    // A wide, faint and blurred line makes a glow, on which the sharp rim is drawn next.
    p.Fill(Outline(body, 6), rim.WithAlpha(0.22f), 3);
    p.Fill(Outline(body, 2.5f), Vertical(4, 92, {Color::Lerp(rim, kWhite, 0.5f), rim, Color::Lerp(rim, kInk, 0.4f)}));
    for (const Vector2 corner : {Vector2{12, 12}, Vector2{84, 84}}) p.Fill(Star(corner, 4, 7, 1.6f), rim);
    return p;
}

Painting SlotBack() {
    Painting p(96, 96);
    const Shape body = Box({4, 4, 88, 88}, 14);
    p.Fill(body, Radial({48, 30}, 80, {Rgb(0x2A3A6E), Rgb(0x18224A), kInk}));
    // Growing by a negative distance shrinks: the thin line runs 3 units inside the edge.
    p.Fill(Outline(Grow(body, -3), 1), kInk.WithAlpha(0.7f));
    return p;
}

// White, tinted and filled round by the window while an item cools down.
Painting Shutter() {
    Painting p(96, 96);
    // Starts just inside the rim, whose line around the edge at 4 ends at 5.25.
    p.Fill(Box({6, 6, 84, 84}, 12), kWhite);
    return p;
}

// Seven segments with round ends, in a cell of 24 by 36 units.
Painting Digit(int digit) {
    constexpr std::array<std::uint8_t, 10> kSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // The order matters: a stroke's index is the number of its bit in the table above.
    const std::array<std::pair<Vector2, Vector2>, 7> strokes{{{{6, 4}, {18, 4}},
                                                              {{20, 6}, {20, 16}},
                                                              {{20, 20}, {20, 30}},
                                                              {{6, 32}, {18, 32}},
                                                              {{4, 20}, {4, 30}},
                                                              {{4, 6}, {4, 16}},
                                                              {{6, 18}, {18, 18}}}};
    Painting p(24, 36, kIconScale);
    // Has no value until the first stroke, since there is no empty shape to begin with.
    std::optional<Shape> shape;
    for (int segment = 0; segment < 7; ++segment) {
        if (!(kSegments[digit] >> segment & 1)) continue;
        const Shape stroke = Line(strokes[segment].first, strokes[segment].second, 4);
        // Strokes are joined before inking, so the outline goes round the whole digit and not
        // across its joints.
        shape = shape ? *shape | stroke : stroke;
    }
    // Needs at least one lit segment, which each entry of the table has. `digit` must be from 0 to
    // 9.
    p.Ink(*shape, Gilding(2, 34), kInk.WithAlpha(0.85f), 1.2f);
    return p;
}

// One turn of a coin, seen edge on half way.
Painting CoinSheet() {
    constexpr float kUnits = kCoinPixels / kIconScale;
    // Eight cells of 48 units in a row, which is 576 by 72 pixels.
    Painting p(kCoinFrames * static_cast<int>(kUnits), static_cast<int>(kUnits), kIconScale);
    for (int frame = 0; frame < kCoinFrames; ++frame) {
        // Runs from 1 through 0 at frame 4 toward -1. As the width ignores the sign, a ninth frame
        // would equal the first, so the loop closes without a jump.
        const float turn = std::cos(std::numbers::pi_v<float> * static_cast<float>(frame) / kCoinFrames);
        const Vector2 center{kUnits * (static_cast<float>(frame) + 0.5f), kUnits / 2};
        // Edge on, the width would drop to 0, which Ellipse divides by; 3 leaves a thin but
        // visible coin.
        const float width = std::max(std::abs(turn) * 18, 3.f);
        const Shape coin = Ellipse(center, {width, 18});
        p.Ink(coin, Gilding(center.y - 18, center.y + 18), kInk.WithAlpha(0.8f), 1.4f);
        // The inner ring is 5 narrower than the coin, so a narrow coin has no room for it. The
        // widths are about 18, 16.6, 12.7, 6.9 and 3, then back up, so ring and star are left out
        // of the middle three frames.
        if (width > 8) p.Fill(Outline(Ellipse(center, {width - 5, 13}), 1.5f), kBronze.WithAlpha(0.8f));
        if (width > 12) p.Fill(Star(center, 5, width * 0.5f, width * 0.22f), kCream);
    }
    return p;
}

// The sprites of the sheet, and the entries of its atlas.
std::pair<std::string, std::string> CoinNames() {
    std::vector<std::string> sprites, entries;
    for (int frame = 0; frame < kCoinFrames; ++frame) {
        // Names count from 1, coin_01 to coin_08, while positions count from 0.
        const std::string name = Format("coin_{0:D2}", frame + 1);
        sprites.push_back(
            Format(R"({{"name": "{0}", "rect": [{1}, 0, {2}, {2}]}})", name, frame * kCoinPixels, kCoinPixels));
        entries.push_back(Format(R"({{"name": "{0}", "sprite": "Atlases/BagCoin.png#{0}"}})", name));
    }
    return {Join(sprites, ", "), Join(entries, ", ")};
}

}  // namespace

void MakeBag(const ArtFolder& folder) {
    // The numbers become the names of the icon files.
    const std::pair<int, Painting> items[] = {
        {2001, Flask(Rgb(0xFF6A5E), Rgb(0xA41E2A))},
        {2002, Flask(Rgb(0x6EB8FF), Rgb(0x1E4AA4))},
        {2003, Herb()},
        {2004, Scroll()},
        {2005, Key()},
        {2006, Ruby()},
        {2007, Apple()},
        {2008, Feather()},
    };
    for (const auto& [id, icon] : items) folder.Write(Format("bundles/icon.bundle/{0}.png", id), icon);

    const std::string bag = "bundles/uitexture.bundle/bag/";
    const Color qualities[] = {Rgb(0x9AA3B8), Rgb(0x6CD46A), Rgb(0x5AA8FF), Rgb(0xC07CFF), kGold};
    // The position in the list is the number in the file name, so a new quality belongs at the
    // end.
    for (int quality = 0; quality < std::ssize(qualities); ++quality) {
        folder.Write(Format("{0}frame-{1}.png", bag, quality), Frame(qualities[quality]));
    }
    folder.Write(bag + "slot.png", SlotBack());
    folder.Write(bag + "shutter.png", Shutter());
    for (int digit = 0; digit < 10; ++digit) folder.Write(Format("{0}digit-{1}.png", bag, digit), Digit(digit));

    // Both lists come from one call, so the sprites cut from the sheet and the atlas entries that
    // refer to them by name agree.
    const auto [sprites, entries] = CoinNames();
    folder.Write("app/Resources/Atlases/BagCoin.png", CoinSheet());
    folder.Write("app/Resources/Atlases/BagCoin.png.meta.json", AsBytes(R"({"sprites": [)" + sprites + "]}\n"));
    folder.Write("app/Resources/Atlases/BagCoin.prefab.json",
                 AsBytes(R"({"name": "BagCoin", "components": [{"type": "WndFormAtlas", "spriteDatas": [)" + entries +
                         "]}]}\n"));
}

}  // namespace kavrix::art
