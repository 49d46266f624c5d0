// One landscape, a castle above a mountain lake, at several hours of the day. The pictures are 4:3; a wide screen shows
// their middle.
#include <future>

#include "sample_art/painting/noise.h"
#include "sample_art/painting/palette.h"
#include "sample_art/subjects.h"

namespace kavrix::art {
namespace {

constexpr int kWidth = 1280, kHeight = 960;
// The y of the water line. Mountains and hill reach 2 units below it, so that no gap shows when
// the lake is painted over them.
constexpr float kShore = 640;

// What differs between the pictures. The castle, its hill and the outline of the banks are the
// same in each; the seed changes sky, mountains, trees and fireflies.
struct Hour {
    Color zenith, sky, haze, horizon;
    Color land;  // the nearest and darkest
    Color light;
    Vector2 sun;
    float darkness;  // how much the stars and lamps show
    int seed;
};

constexpr Hour kSunset{
    Rgb(0x0E1440), Rgb(0x33307C), Rgb(0xB0588E), Rgb(0xFFB878), Rgb(0x0D0F2A), Rgb(0xFFE9B8), {330, 500}, 0.9f, 3};
constexpr Hour kMidnight{
    Rgb(0x050920), Rgb(0x0F2050), Rgb(0x24508C), Rgb(0x62A8C8), Rgb(0x050A1C), Rgb(0xE4F4FF), {300, 280}, 1, 8};
constexpr Hour kDawn{
    Rgb(0x1C3470), Rgb(0x4A6CB0), Rgb(0xC898B8), Rgb(0xFFDCB0), Rgb(0x141C3C), Rgb(0xFFF6DC), {560, 490}, 0.35f, 14};
constexpr Hour kNoon{
    Rgb(0x2468C4), Rgb(0x4C9CE4), Rgb(0x9CD4F0), Rgb(0xEAF8EC), Rgb(0x0F3A3C), Rgb(0xFFFCE8), {420, 260}, 0, 21};

Shape Pine(Vector2 foot, float height) {
    constexpr int kTiers = 7;
    // The right half of the outline for a tree of height 1, with the foot at the origin and the
    // tip at -1.
    std::vector<Vector2> side{{0, -1}};
    for (int tier = 1; tier <= kTiers; ++tier) {
        const float down = 0.9f * tier / kTiers, reach = 0.03f + 0.21f * down;
        side.push_back({reach, down - 1});
        // Each bough is followed by a notch at half its reach and slightly higher, which makes the
        // tips droop. The last one goes in to the trunk instead.
        side.push_back({tier < kTiers ? reach * 0.5f : 0.02f, down - 1.015f});
    }
    // The trunk continues a tenth of the height below the foot, to be buried in uneven ground.
    side.push_back({0.02f, 0.1f});
    std::vector<Vector2> corners;
    for (const Vector2 corner : side) corners.push_back(foot + corner * height);
    // The left half goes back up, mirrored. It stops before entry 0, as the tip is on the axis and
    // already there.
    for (std::size_t i = side.size() - 1; i > 0; --i) corners.push_back(foot + Vector2{-side[i].x, side[i].y} * height);
    return Polygon(std::move(corners));
}

// Paints the whole picture in its constructor, from back to front. The order matters most for the
// lake, which mirrors what has been painted so far: sky, mountains and castle must come before it,
// while banks and fireflies come after and have no reflection.
class Landscape {
public:
    explicit Landscape(const Hour& hour) : _hour(hour) {
        PaintSky();
        PaintClouds();
        for (int range = 0; range < 3; ++range) PaintMountains(range);
        PaintCastleHill();
        PaintLake();
        PaintBanks();
        PaintFireflies();
    }

    const Painting& painting() const { return _p; }

private:
    // A repeatable number for one thing and one use of it. Uses must stay below 100, or they would
    // run into those of the next seed; a new one should take a number that is still free.
    float Dice(int index, int use) const { return Chance(index, _hour.seed * 100 + use); }
    // Air pales what is far away: 0 is on the horizon, 1 at our feet.
    Color LandAt(float nearness) const {
        return Color::Lerp(Color::Lerp(_hour.haze, _hour.sky, 0.35f + nearness), _hour.land, nearness);
    }

    void PaintSky() {
        // Five colours over 550 units, so one every 137.5: the haze is reached at about y 432 and
        // the horizon colour at 570.
        _p.Cover(Vertical(
            20, 570, {_hour.zenith, Color::Lerp(_hour.zenith, _hour.sky, 0.6f), _hour.sky, _hour.haze, _hour.horizon}));
        for (int i = 0; i < 420; ++i) {
            const Vector2 at{Dice(i, 0) * kWidth, Dice(i, 1) * 460};
            // Stars fade out toward y 460, and vanish altogether when the darkness is 0, as at
            // noon.
            const Color color = kWhite.WithAlpha(_hour.darkness * (1 - at.y / 460) * (0.4f + 0.6f * Dice(i, 2)));
            // One star in thirty, 14 in all, gets four long rays.
            _p.Fill(i % 30 == 0 ? Star(at, 4, 8, 1.2f) : Circle(at, 0.5f + Dice(i, 3)), color);
        }
        const Shape sun = Circle(_hour.sun, 46);
        // The wide halo comes first, then the narrow one, then the disc, each brighter one on top.
        _p.Glow(sun, _hour.horizon.WithAlpha(0.7f), 420);
        _p.Glow(sun, _hour.light.WithAlpha(0.8f), 80);
        _p.Fill(sun, _hour.light);
    }

    void PaintClouds() {
        // Dividing x by much more than y stretches the noise into long, flat banks of cloud.
        const auto density = [&](Vector2 at) { return FractalNoise({at.x / 340 + _hour.seed, at.y / 62}, 5); };
        _p.Fill(Box({-2, 130, kWidth + 4, 440}), [&](Vector2 at) {
            // The sine is 0 at both the top and bottom of the box, so its edges do not show.
            const float here = density(at), band = std::sin((at.y - 130) / 440 * Mathf::PI);
            // Compares the density with that 9 units lower. Where it thins out downward, we are at
            // a cloud's underside, which gets the brighter colour.
            const float litFromBelow = 0.55f + 5 * (here - density(at + Vector2{0, 9}));
            const Color color = Color::Lerp(_hour.haze, Color::Lerp(_hour.horizon, _hour.light, 0.4f), litFromBelow);
            // Noise below 0.53 is open sky. A value of 0.63 gives one half, which makes an alpha
            // of 0.35 in the middle of the band.
            return color.WithAlpha(Mathf::Clamp01((here - 0.53f) * 5) * band * band * 0.7f);
        });
    }

    void PaintMountains(int range) {
        // Range 0 is the farthest. Later ranges stand lower in the picture and are less high: feet
        // at 575, 607 and 639, heights 215, 165 and 115.
        const float foot = 575 + 32.f * range, height = 215 - 50.f * range;
        const auto ridge = [&](float x) {
            const Vector2 at{x / (300 - 40.f * range), _hour.seed + 7.f * range};
            // Folding the noise at one half turns its smooth passage through that value into a
            // sharp crest.
            const float peaks = 1 - std::abs(2 * Noise(at) - 1);
            // The ridge is lowest at x 440, at 35% of its height, and is full from x 920 on.
            const float valley = 0.35f + 0.65f * Mathf::Clamp01(std::abs(x - 440) / 480);
            return foot - height * valley * (0.65f * peaks + 0.5f * FractalNoise(at * 3.1f, 4));
        };
        const Color rock = LandAt(0.06f + 0.19f * range),
                    mist = Color::Lerp(_hour.haze, _hour.horizon, 0.5f - 0.2f * range);
        _p.Fill(Below({0, 0, kWidth, kShore + 2}, ridge), [&](Vector2 at) {
            const auto relief = [&](float x) { return FractalNoise({x / 70 + at.y / 160, at.y / 110 + range * 9}, 4); };
            // Brightens rock whose relief rises to the right, by at most 13%, which suggests light
            // from one side.
            const float lit = Mathf::Clamp01((relief(at.x + 3) - relief(at.x)) * 45) * 0.13f;
            // Mist thickens downward to 80% a little below the foot, which sets each range off
            // from the one in front.
            return Color::Lerp(Color::Lerp(rock, _hour.horizon, lit), mist,
                               0.8f * Mathf::InverseLerp(foot - height * 0.6f, foot + 30, at.y));
        });
    }

    void PaintCastleHill() {
        const auto hill = [&](float x) {
            // The top is level for 65 units on either side of x 1040, and the hill ends 325 units
            // away. There the skyline is 648, below the area's end at 642, so nothing is drawn.
            const float rise = Mathf::SmoothStep(0, 1, 1.25f - std::abs(x - 1040) / 260);
            return kShore + 8 - 112 * rise - 16 * FractalNoise({x / 40, 3}, 4) * std::min(1.f, 4 * rise);
        };
        // The colour depends on height alone, so walls, hill and pines painted with it merge into
        // one silhouette.
        const Paint stone = Vertical(300, kShore + 40, {LandAt(0.55f), LandAt(0.78f), LandAt(0.62f)});
        _p.Fill(Box({962, 486, 160, 60}), stone);
        for (float x = 964; x < 1120; x += 12) _p.Fill(Box({x, 480, 7, 8}), stone);
        constexpr Rect kTowers[] = {
            {1022, 372, 34, 170}, {990, 424, 24, 120}, {1064, 410, 26, 130}, {950, 466, 24, 90}, {1108, 456, 26, 100}};
        for (const Rect tower : kTowers) PaintTower(tower, stone);
        // Comes after the towers to bury their feet. The skyline stays below y 520, so it does not
        // reach the windows.
        _p.Fill(Below({720, 0, 560, kShore + 2}, hill), stone);
        for (int i = 0; i < 70; ++i) {
            const float x = 770 + 510 * Dice(i, 4);
            // Keeps the trees clear of the castle, which stands between x 950 and 1134.
            if (std::abs(x - 1042) > 96) _p.Fill(Pine({x, hill(x) + 5}, 20 + 22 * Dice(i, 5)), stone);
        }
    }

    void PaintTower(Rect tower, const Paint& stone) {
        const Vector2 top{tower.center().x, tower.y - tower.width * 1.8f};
        // The roof overhangs by 5 on each side and overlaps the wall by 2, so no seam shows
        // between them.
        _p.Fill(Box(tower) | Polygon({top, {tower.xMax() + 5, tower.y + 2}, {tower.x - 5, tower.y + 2}}), stone);
        _p.Fill(Line(top, top - Vector2{0, 14}, 1.5f) | Leaf(top - Vector2{0, 11}, top + Vector2{16, -9}, 5), stone);
        // Windows every 34 units: the tallest tower gets four, at 388, 422, 456 and 490.
        for (float y = tower.y + 16; y < 510; y += 34) {
            const Shape window = Line({top.x, y}, {top.x, y + 6}, 4.5f);
            _p.Glow(window, kGold.WithAlpha(0.6f * _hour.darkness), 16);
            _p.Fill(window, Color::Lerp(_hour.land, Rgb(0xFFE09A), 0.2f + _hour.darkness));
        }
    }

    void PaintLake() {
        // The lake overwrites the canvas as it is painted, so reflections are read from a copy.
        const Painting above = _p;
        _p.Fill(Box({-2, kShore, kWidth + 4, kHeight}), [&](Vector2 at) {
            const float depth = at.y - kShore;
            // Ripples grow wider and taller toward the viewer. The soft upper edge also samples
            // points just above the shore, where the depth is negative and a bare square root
            // would fail.
            const float ripple = Noise({at.x / (30 + depth * 0.5f), std::sqrt(std::abs(depth)) * 7}) - 0.5f;
            // The reflection is squeezed by 1.25, so the bottom edge, 320 units deep, shows the
            // sky at about y 238. At() holds points beyond the sides at the edge.
            const Color mirrored = above.At({at.x + ripple * (6 + depth * 0.22f), kShore - 2 - depth * 1.25f});
            const Color water = Color::Lerp(mirrored, _hour.zenith, 0.2f + depth / 620);
            // The glitter under the sun widens from 50 units each way at the shore to 274 at the
            // bottom.
            const float sunPath = Mathf::Clamp01(1 - std::abs(at.x - _hour.sun.x) / (50 + depth * 0.7f));
            // Only ripples above 0.125 catch the light, strongly in the sun's path and barely
            // elsewhere.
            return Color::Lerp(water, _hour.light, Mathf::Clamp01(ripple * 4 - 0.5f) * (0.04f + 0.6f * sunPath));
        });
        // A blurred, faint line hides the hard seam between land and water.
        _p.Fill(Line({0, kShore}, {kWidth, kShore}, 5), _hour.horizon.WithAlpha(0.22f), 14);
    }

    void PaintBanks() {
        // The farther bank first, so that the nearer one covers it.
        for (const float nearness : {0.84f, 1.f}) {
            // The two banks take different numbers for Dice, or their trees would be arranged
            // alike.
            const int row = nearness < 1 ? 10 : 20;
            const auto bank = [&](float x) {
                const float side = std::abs(x - 640) / 640;
                // The ground rises by 110 toward both sides, which frames the lake: the near bank
                // goes from about 860 in the middle to 750.
                return 690 + 170 * nearness - 110 * side * side - 22 * FractalNoise({x / 90, nearness * 40}, 4);
            };
            _p.Fill(Below({0, 0, kWidth, kHeight + 2}, bank), LandAt(nearness));
            for (int i = 0; i < 18; ++i) {
                // Trees come in pairs, even ones on the left and odd ones on the right, with one
                // pair in each ninth of the reach. Numbers 4 and 5 both fall between 2/9 and 3/9.
                const float inward = (i / 2 + Dice(i, row)) / 9, reach = inward * (nearness < 1 ? 270 : 170);
                const float x = i % 2 == 0 ? reach : kWidth - reach * 0.7f;
                // Trees shrink toward the middle, down to a quarter, and are taller on the left.
                const float height = (i % 2 == 0 ? 400 : 290) * nearness * nearness * (1 - 0.75f * inward) *
                                     (0.7f + 0.3f * Dice(i, row + 1));
                // The near bank leaves out every third tree, so the view stays more open.
                if (nearness < 1 || i % 3 != 1) _p.Fill(Pine({x, bank(x) + 8}, height), LandAt(nearness));
            }
        }
    }

    void PaintFireflies() {
        for (int i = 0; i < 46; ++i) {
            const Shape spark = Circle({Dice(i, 6) * kWidth, 640 + Dice(i, 7) * 280}, 0.8f + 1.2f * Dice(i, 8));
            _p.Glow(spark, kGold.WithAlpha(0.5f * _hour.darkness), 13);
            _p.Fill(spark, kCream.WithAlpha(_hour.darkness * Dice(i, 9)));
        }
    }

    Hour _hour;
    Painting _p{kWidth, kHeight};
};

}  // namespace

void MakeBackdrops(const ArtFolder& folder) {
    // The loading screen picks from four built-in pictures, which the other screens borrow.
    const auto paint = [&](const Hour& hour, int number) {
        // The number comes from the order of the list below, so rearranging the list renames the
        // pictures.
        folder.Write("app/Resources/Prototype/loading-" + std::to_string(number) + ".jpg", Landscape(hour).painting());
    };
    std::vector<std::future<void>> work;
    int number = 0;
    for (const Hour& hour : {kSunset, kNoon, kMidnight, kDawn}) {
        // The task gets its own copy of the hour and number. It refers to `folder` and `paint`,
        // which remain alive because the futures are waited for.
        work.push_back(std::async(std::launch::async, paint, hour, number++));
    }
    for (auto& picture : work) picture.get();
}

}  // namespace kavrix::art
