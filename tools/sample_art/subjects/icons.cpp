// Icons, each drawn in a square of 64 units.
#include "sample_art/painting/palette.h"
#include "sample_art/subjects.h"

namespace kavrix::art {
namespace {

// Gives every glyph the same gilding and dark outline, so a new icon needs just a shape. The
// gilding runs from 4 to 76, past the square's 64.
Painting Glyph(const Shape& shape) {
    Painting p(64, 64);
    p.Ink(shape, Gilding(4, 76), kInk.WithAlpha(0.8f), 1.5f);
    return p;
}

// Mirroring keeps the first stroke and adds its reflection about x = 32, the middle of the square.
Shape Cross() { return Mirrored(Line({18, 18}, {46, 46}, 7), 32); }

Shape Notice() {
    Shape sheet = Box({14, 9, 36, 46}, 5);
    // Subtracting the lines cuts them out as clear slots, so the writing shows whatever lies
    // behind the icon.
    for (const float y : {21.f, 31.f}) sheet = sheet - Line({22, y}, {42, y}, 4);
    return sheet - Line({22, 41}, {33, 41}, 4);
}

Shape Speech() {
    Shape bubble = Box({8, 12, 48, 34}, 12) | Polygon({{18, 42}, {16, 56}, {34, 42}});
    for (const float x : {21.f, 32.f, 43.f}) bubble = bubble - Circle({x, 29}, 3.5f);
    return bubble;
}

// The box opens the top of the ring. The upright stroke is added after the cut, or the box would
// take most of it away too.
Shape Power() { return (Outline(Circle({32, 34}, 18), 6) - Box({23, 6, 18, 20})) | Line({32, 11}, {32, 31}, 6); }

Shape Sword() {
    return Polygon({{56, 8}, {54, 20}, {27, 44}, {20, 37}, {44, 10}}) | Line({14, 33}, {31, 50}, 6) |
           Line({22, 42}, {12, 52}, 6) | Circle({11, 53}, 5);
}

Shape Staff() { return Line({12, 55}, {35, 29}, 5) | Star({42, 21}, 4, 18, 6) | Star({18, 16}, 4, 7, 2.5f); }

Shape Bow() {
    // The triangle keeps the part of the ring where x is greater than y. That cut meets the ring
    // at about 15 and 49 on the diagonal, which is where the string is tied.
    return (Outline(Circle({20, 44}, 29), 5) & Polygon({{2, 2}, {62, 2}, {62, 62}})) | Line({15, 15}, {49, 49}, 2) |
           Line({14, 50}, {50, 14}, 3) | Polygon({{58, 6}, {54, 20}, {44, 10}});
}

Shape Pouch() {
    const Shape body = Ellipse({32, 40}, {21, 18}) | Polygon({{20, 26}, {44, 26}, {38, 16}, {26, 16}});
    return (body - Line({18, 27}, {46, 27}, 3)) | Leaf({24, 12}, {40, 12}, 8);
}

// A scroll with a play mark on it: the story that can be watched again.
Shape Scroll() {
    const Shape sheet = Box({12, 12, 40, 40}, 4) | Circle({12, 16}, 6) | Circle({52, 48}, 6);
    return sheet - Polygon({{26, 22}, {26, 42}, {42, 32}});
}

Painting Gem() {
    Painting p(64, 64, 2.5f);
    // The full outline comes first and the facets are laid over it, each lighter than the one
    // below.
    p.Ink(Polygon({{19, 12}, {45, 12}, {57, 26}, {32, 56}, {7, 26}}), Rgb(0x2E8FE0), kInk, 1.2f);
    p.Fill(Polygon({{19, 12}, {45, 12}, {57, 26}, {7, 26}}), kAqua);
    p.Fill(Polygon({{21, 26}, {43, 26}, {32, 56}}), Vertical(26, 56, {kAqua, Rgb(0x3FA8EE)}));
    p.Fill(Polygon({{32, 12}, {43, 26}, {21, 26}}), Rgb(0xD5FAFF));
    p.Fill(Star({48, 14}, 4, 10, 1.8f), kWhite);
    return p;
}

}  // namespace

void MakeIcons(const ArtFolder& folder) {
    const std::pair<std::string, Shape> glyphs[] = {
        {"close", Cross()}, {"notice", Notice()}, {"speech", Speech()}, {"power", Power()},   {"sword", Sword()},
        {"staff", Staff()}, {"bow", Bow()},       {"bag", Pouch()},     {"scroll", Scroll()},
    };
    // The first of each pair becomes the file name, so renaming an entry renames the icon.
    for (const auto& [name, shape] : glyphs) folder.Write("bundles/icon.bundle/" + name + ".png", Glyph(shape));
    folder.Write("app/Resources/Skin/gem.png", Gem());
}

}  // namespace kavrix::art
