// The faces of the three careers, who also present the quiz of the first download.
#include "sample_art/painting/palette.h"
#include "sample_art/subjects.h"

namespace kavrix::art {
namespace {

// The vertical axis of the 256-wide canvas, about which everything mirrored is reflected. It must
// follow any change of the canvas width.
constexpr float kMiddle = 128;
constexpr Color kLine = Rgb(0x2A1A2E);
constexpr Color kSkin = Rgb(0xFFE3C8);
constexpr Color kSkinShade = Rgb(0xF0B79A);

class Portrait {
public:
    Painting painting{256, 256, 1.5f};

    void Part(const Shape& shape, const Paint& paint) { painting.Ink(shape, paint, kLine, 2); }
    // Takes the shape of one side and adds its reflection: a centre at x = 70 also appears at 2 *
    // 128 - 70 = 186.
    void Pair(const Shape& shape, const Paint& paint) { Part(Mirrored(shape, kMiddle), paint); }

    // To be called before Head. The neck runs from y = 180 to 206, over the top of the torso at
    // 262 - 66 = 196, and the face, which reaches down to 192, then hides its upper end.
    void Body(Color light, Color dark) {
        Part(Ellipse({kMiddle, 262}, {70, 66}), Vertical(196, 256, {light, dark}));
        Part(Box({116, 180, 24, 26}, 10), kSkinShade);
    }

    // `fringe` is the hair over the forehead, which shades it.
    void Head(Color iris, const Shape& fringe, const Paint& hair) {
        const Shape face = Ellipse({kMiddle, 136}, {59, 56});
        Part(face, kSkin);
        // The fringe's shape moved down by 6 and kept to the face. The fringe itself is painted
        // last, so only a strip below its edge stays visible as shadow.
        painting.Fill(face & Move(fringe, {0, 6}), kSkinShade);
        // Two calls rather than a mirrored shape, so that the highlights lie on the same side in
        // both eyes.
        for (const float x : {103.f, 153.f}) Eye({x, 148}, iris);
        painting.Fill(Mirrored(Ellipse({91, 168}, {10, 5}), kMiddle), Rgb(0xFF8A8A, 0.55f), 6);
        // A ring cut to y = 171 and below, which leaves just its bottom arc, a smile.
        painting.Fill(Outline(Circle({kMiddle, 166}, 9), 2.2f) & Box({118, 171, 20, 10}), Rgb(0x9A4038));
        Part(fringe, hair);
    }

private:
    void Eye(Vector2 at, Color iris) {
        const Shape eye = Ellipse(at, {10, 13.5f});
        // Larger than the eye and raised by 2.5, so it shows 3 above the eye as a lash line, while
        // its lower end stays hidden behind the eye.
        painting.Fill(Ellipse(at - Vector2{0, 2.5f}, {12.5f, 14}), kLine);
        painting.Fill(eye, Vertical(at.y - 12, at.y + 13, {kLine, iris, Color::Lerp(iris, kWhite, 0.55f)}));
        painting.Fill(Ellipse(at, {4.5f, 6.5f}), kLine);
        painting.Fill(Circle(at + Vector2{-4, -6}, 4) | Circle(at + Vector2{4.5f, 6}, 1.8f), kWhite);
    }
};

// A cap of hair with locks that fall from the crown to these tips.
Shape Hair(std::initializer_list<Vector2> tips, float lockWidth) {
    Shape hair = Ellipse({kMiddle, 116}, {64, 52}) & Box({0, 0, 256, 104});
    // A lock starts 60% of the way from the middle to its tip: for x = 68 that is 128 - 0.6 * 60 =
    // 92.
    for (const Vector2 tip : tips) hair = hair | Leaf({Mathf::Lerp(kMiddle, tip.x, 0.6f), 70}, tip, lockWidth);
    return hair;
}

// Painted from back to front: the blade and the spikes come before the body, and the headband and
// its star after Head, whose fringe would cover them.
Painting Warrior() {
    Portrait p;
    const Paint hair = Vertical(30, 150, {Rgb(0xFF9A52), Rgb(0xE0552E), Rgb(0xA83228)});
    const Paint steel = Vertical(200, 250, {kWhite, Rgb(0xAAB8D4), Rgb(0x66759C)});
    p.Part(Leaf({186, 226}, {236, 60}, 26), Linear({196, 140}, {224, 148}, {kWhite, Rgb(0x8FA2C8)}));
    p.Part(Line({176, 188}, {216, 200}, 9), Gilding(180, 210));
    Shape spikes = Ellipse({kMiddle, 122}, {68, 62});
    for (const float angle : {-88.f, -60.f, -32.f, -6.f, 22.f, 50.f, 80.f}) {
        spikes = spikes | Leaf({kMiddle, 116}, Around({kMiddle, 116}, angle, 90), 44);
    }
    p.Part(spikes, hair);
    p.Body(Rgb(0x8494BC), Rgb(0x46527C));
    p.Pair(Ellipse({70, 232}, {28, 23}), steel);
    p.Part(Polygon({{92, 196}, {164, 196}, {168, 210}, {kMiddle, 236}, {88, 210}}),
           Vertical(196, 236, {Rgb(0xE2483F), Rgb(0x9C2430)}));
    p.Pair(Circle({69, 146}, 10), kSkin);
    p.Head(Rgb(0xD9822B), Hair({{68, 146}, {92, 130}, {120, 136}, {148, 128}, {170, 128}, {189, 146}}, 26), hair);
    // The ring is far wider than the head. The smaller ellipse cuts off its sides and lower half
    // and leaves a band that curves over the forehead.
    p.Part(Outline(Ellipse({kMiddle, 140}, {92, 46}), 9) & Ellipse({kMiddle, 110}, {66, 50}), Gilding(86, 116));
    p.Part(Star({kMiddle, 94}, 4, 13, 7), Rgb(0xE2483F));
    return p.painting;
}

Painting Mage() {
    Portrait p;
    const Paint hair = Vertical(80, 240, {Rgb(0xF4EEFF), Rgb(0xC3B2F2), Rgb(0x8672CC)});
    const Paint felt = Vertical(10, 120, {Rgb(0x7A62DC), Rgb(0x3E2F92)});
    p.Part(Ellipse({kMiddle, 150}, {70, 70}) | Mirrored(Leaf({80, 110}, {56, 246}, 46), kMiddle), hair);
    p.Body(Rgb(0x6450C4), Rgb(0x32267A));
    p.Pair(Polygon({{kMiddle, 212}, {100, 196}, {84, 210}, {108, 230}}), kCream);
    p.Part(Circle({kMiddle, 216}, 8), Radial({125, 213}, 12, {kWhite, kAqua, kSteel}));
    p.Head(Rgb(0x8A5CE8), Hair({{70, 182}, {90, 130}, {114, 132}, {142, 132}, {166, 130}, {186, 182}}, 26), hair);
    p.Part(Ellipse({kMiddle, 88}, {102, 20}), felt);
    const Shape cone =
        Grow(Polygon({{82, 80}, {112, 26}, {142, 10}, {190, 28}, {152, 34}, {174, 80}, {kMiddle, 88}}), 4);
    p.Part(cone, felt);
    // The lower half of a ring, cut to the cone. It goes through Fill rather than Part, so it gets
    // no line around it.
    p.painting.Fill(cone & Outline(Ellipse({kMiddle, 56}, {72, 25}), 11) & Box({0, 60, 256, 40}), Gilding(62, 96));
    p.Part(Star({196, 44}, 5, 14, 6.5f), Gilding(30, 66));
    return p.painting;
}

Painting Ranger() {
    Portrait p;
    const Paint hair = Vertical(60, 220, {Rgb(0xFFF0A8), Rgb(0xF2C552), Rgb(0xC48A30)});
    const Paint cloth = Vertical(40, 110, {Rgb(0x62C47A), Rgb(0x2A7C52)});
    p.Part(Outline(Circle({140, 200}, 104), 7) & Box({0, 126, 70, 130}), Rgb(0xA86A38));
    p.Part(Ellipse({kMiddle, 134}, {68, 66}), hair);
    p.Body(Rgb(0x46A468), Rgb(0x1F6244));
    p.Part(Line({92, 212}, {160, 262}, 12), Rgb(0x8A5630));
    p.Pair(Leaf({130, 208}, {82, 200}, 20), Rgb(0x8FDC8C));
    for (const float y : {186.f, 204.f, 222.f}) p.Part(Ellipse({180, y}, {13, 12}), hair);
    p.Part(Leaf({180, 228}, {184, 254}, 16), hair);
    p.Pair(Leaf({82, 156}, {32, 122}, 22), kSkin);
    p.Head(Rgb(0x2FA878), Hair({{70, 160}, {86, 132}, {108, 128}, {158, 130}, {186, 160}}, 28), hair);
    // Painted before the cap, which then hides the feather's root at (160, 84).
    p.Part(Leaf({160, 84}, {214, 16}, 22), Vertical(16, 84, {kWhite, Rgb(0xFF7A66)}));
    // The polygon's lower edge rises from y = 102 on the left to 90 on the right, which tilts the
    // cap to match the brim below.
    p.Part(Ellipse({124, 92}, {66, 46}) & Polygon({{40, 30}, {210, 30}, {210, 90}, {40, 102}}), cloth);
    p.Part(Leaf({44, 106}, {204, 88}, 22), Rgb(0x2A7C52));
    p.Part(Circle({166, 88}, 6), Gilding(80, 100));
    return p.painting;
}

}  // namespace

void MakePortraits(const ArtFolder& folder) {
    folder.Write("app/Resources/Portraits/warrior.png", Warrior());
    folder.Write("app/Resources/Portraits/mage.png", Mage());
    folder.Write("app/Resources/Portraits/ranger.png", Ranger());
}

}  // namespace kavrix::art
