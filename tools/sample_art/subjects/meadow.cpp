// The map of the sample game: a meadow among pines, with a walled yard whose gate stands open. One plan of tiles makes
// everything: the models and the scene, the tile file that the path finders read and the graph of navigation points.
#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <sstream>

#include "engine/base/bytes.h"
#include "sample_art/gltf_writer.h"
#include "sample_art/painting/noise.h"
#include "sample_art/subjects.h"

namespace kavrix::art {
namespace {

// The map covers 640 by 480 world units. A flat Vector2 holds world x and z, so its y is a
// distance along the ground and not a height.
constexpr int kColumns = 64, kRows = 48;
// World units to a side. TileFile writes this as a whole number, so a fraction would be lost
// there.
constexpr float kTile = 10;
constexpr float kYardHeight = 4;  // the yard is levelled
constexpr float kWallHeight = 26;

// The tile flags, as the path finders read them.
enum Flag : std::uint8_t { kFree = 0, kWall = 1, kNearWall = 4, kGate = 16 };

struct Spot {
    int x, y;
};

struct TileRect {
    int x0, y0, x1, y1;  // inclusive
    bool Contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    // True for the outermost ring of tiles, corners included. For the yard, that ring is the wall.
    bool OnEdge(int x, int y) const { return Contains(x, y) && (x == x0 || x == x1 || y == y0 || y == y1); }
};

// In world units, x from 400 to 580 and z from 140 to 340, since the last tile is included.
constexpr TileRect kYard{40, 14, 57, 33};
constexpr int kGateFirst = 22, kGateLast = 24;  // rows of the gate in the yard's west wall
constexpr Vector2 kPond{150, 340};
constexpr Vector2 kPondRadius{62, 40};
constexpr Vector2 kSpawn{320, 230};
// The corner where tiles 48 and 49 meet 23 and 24. The Plan blocks those four by number, so moving
// the well means changing that loop as well.
constexpr Vector2 kWell{490, 240};
// Crates and barrels stacked in the yard's corners; each blocks its tile.
constexpr Spot kCrates[] = {{55, 31}, {56, 31}, {56, 30}, {41, 32}};
// Like the crates, these must stay within the map, since Plan writes to their tiles without
// checking the range.
constexpr Spot kBarrels[] = {{42, 15}, {43, 15}, {41, 16}, {56, 15}};

// Tile 0, 0 has its centre at 5, 5. Dividing by kTile and cutting off the fraction leads back to
// the tile.
Vector2 CenterOf(int x, int y) { return {(x + 0.5f) * kTile, (y + 0.5f) * kTile}; }

// A share and not a length: 1 in the middle, 0 on the shore and everywhere outside, so a value
// above 0 means inside the pond. Halfway out to the shore it is 1 - 0.25 = 0.75.
float PondDepth(Vector2 p) {
    const Vector2 d{(p.x - kPond.x) / kPondRadius.x, (p.y - kPond.y) / kPondRadius.y};
    return std::max(0.f, 1 - d.sqrMagnitude());
}

// How much of the yard's levelling reaches a point: all inside, none a few tiles out.
float YardShare(Vector2 p) {
    // The distance is measured from the yard widened by 15 on every side, so the ground is level a
    // little beyond the wall too. It then fades over 40 units: beside the west wall the share is 1
    // at x = 385, a half at 365 and 0 at 345.
    const float dx = std::max({kYard.x0 * kTile - 15 - p.x, p.x - (kYard.x1 + 1) * kTile - 15, 0.f});
    const float dz = std::max({kYard.y0 * kTile - 15 - p.y, p.y - (kYard.y1 + 1) * kTile - 15, 0.f});
    return std::clamp(1 - std::sqrt(dx * dx + dz * dz) / 40, 0.f, 1.f);
}

// The rolling meadow, rising towards the edges, and level in the yard.
float Land(Vector2 p) {
    const float hills = 9 * std::sin(p.x / 83) * std::cos(p.y / 61) + 5 * std::sin((p.x + 2 * p.y) / 57) + 3;
    // The rise starts 250 from the middle in x or 170 in z and climbs 0.35 for each unit: at x = 0
    // it adds 70 * 0.35 = 24.5. The yard reaches a little into this rim, but its full share
    // cancels the rise there.
    const float rim = std::max(0.f, std::max(std::abs(p.x - 320) - 250, std::abs(p.y - 240) - 170)) * 0.35f;
    return std::lerp(hills + rim, kYardHeight, YardShare(p));
}

// A little below the lowest point of the pond's shore.
float WaterLevel() {
    // Tries 64 points around the shore. It must ask Land and not Height, because Height calls this
    // function for points in the pond and the two could call each other without end.
    float lowest = Mathf::Infinity;
    for (int s = 0; s < 64; ++s) {
        const float angle = 2 * Mathf::PI * s / 64;
        lowest =
            std::min(lowest, Land(kPond + Vector2{std::cos(angle) * kPondRadius.x, std::sin(angle) * kPondRadius.y}));
    }
    return lowest - 1.5f;
}

float Height(Vector2 p) {
    const float depth = PondDepth(p);
    // The bed falls from the land at the shore to 7 below the water and is fully down at a depth
    // share of a third. At a sixth it is halfway. Starting from Land itself keeps the shore free
    // of a step.
    return depth > 0 ? std::lerp(Land(p), WaterLevel() - 7, std::min(1.f, depth * 3)) : Land(p);
}

// Pines stand on a ring around the meadow and in a few groves; each blocks its tile.
std::vector<Vector2> PinePlaces() {
    std::vector<Vector2> places;
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            // The ring is two tiles deep on each side of the map. Its lower threshold makes it
            // denser than the groves, yet still leaves some gaps.
            const bool ring = x < 2 || y < 2 || x >= kColumns - 2 || y >= kRows - 2;
            const float chance = Chance(x * 7 + 3, y * 13 + 5);
            const bool grove =
                (std::hypot(x - 12.f, y - 10.f) < 5 || std::hypot(x - 26.f, y - 40.f) < 4) && chance > 0.55f;
            if ((ring && chance > 0.25f) || grove) places.push_back(CenterOf(x, y));
        }
    }
    return places;
}

struct Plan {
    // Both fields are filled before the body of the constructor runs, which reads the pines and
    // writes to the tiles.
    Bytes tiles = Bytes(kColumns * kRows, kFree);
    std::vector<Vector2> pines = PinePlaces();

    // Later steps overwrite earlier ones, so their order decides what a shared tile ends up as.
    // Obstacles drawn in Walls and Pines have to be blocked here as well, or figures would walk
    // through them.
    Plan() {
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < kColumns; ++x) {
                if (kYard.OnEdge(x, y)) At(x, y) = x == kYard.x0 && y >= kGateFirst && y <= kGateLast ? kGate : kWall;
                // Shallow water up to a share of 0.15 stays open, so figures can wade at the very
                // edge.
                if (PondDepth(CenterOf(x, y)) > 0.15f) At(x, y) = kWall;
            }
        }
        for (const Vector2 pine : pines) At(static_cast<int>(pine.x / kTile), static_cast<int>(pine.y / kTile)) = kWall;
        for (const auto& tiles : {std::span<const Spot>(kCrates), std::span<const Spot>(kBarrels)}) {
            for (const Spot tile : tiles) At(tile.x, tile.y) = kWall;
        }
        for (int x = 48; x <= 49; ++x) {
            for (int y = 23; y <= 24; ++y) At(x, y) = kWall;  // the well
        }
        // Has to come last, when all the walls are in place; a wall added afterwards would have no
        // costly margin around it.
        MarkNearWalls();
    }

    // Rows follow one another, so x = 1, y = 2 is entry 129. There is no check of the range:
    // callers must keep x and y on the map.
    std::uint8_t& At(int x, int y) { return tiles[static_cast<std::size_t>(x + y * kColumns)]; }
    std::uint8_t At(int x, int y) const { return tiles[static_cast<std::size_t>(x + y * kColumns)]; }

    // A free tile beside a wall is walkable, but dearly, so that paths keep off the walls.
    void MarkNearWalls() {
        Bytes marked = tiles;
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < kColumns; ++x) {
                // Just the free tiles are changed. The gate's tiles at rows 22 and 24 touch the
                // wall, yet they keep their gate flag.
                if (At(x, y) != kFree) continue;
                for (int dx = -1; dx <= 1; ++dx) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        const int nx = x + dx, ny = y + dy;
                        // Diagonal neighbours count too. The limits are tested before the tile is
                        // read, and the border of the map does not itself count as a wall.
                        if (nx >= 0 && ny >= 0 && nx < kColumns && ny < kRows && At(nx, ny) == kWall) {
                            marked[static_cast<std::size_t>(x + y * kColumns)] = kNearWall;
                        }
                    }
                }
            }
        }
        tiles = std::move(marked);
    }
};

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, std::clamp(t, 0.f, 1.f)); }

Color GroundColor(Vector2 p, float height) {
    const Color meadow = Mix(Rgb(0x4E8A3A), Rgb(0x8DBA52), (height + 8) / 24 + 0.25f * (Noise(p / 40) - 0.5f));
    // A trodden path from where the player arrives to the gate, and the yard's sand.
    const Vector2 gate{kYard.x0 * kTile, (kGateFirst + kGateLast + 1) * kTile / 2};
    const Vector2 along = gate - kSpawn;
    // The nearest point of the line from spawn to gate, as a share of its length. The clamp keeps
    // it between the two ends, so the path stops there with a rounded end.
    const float t = std::clamp(Vector2::Dot(p - kSpawn, along) / along.sqrMagnitude(), 0.f, 1.f);
    const float fromPath = (kSpawn + along * t - p).magnitude() + 6 * Noise(p / 13);
    // Full path colour up to 10 units from the line, half at 14 and none from 18 on. The noise
    // added to the distance makes the edge ragged.
    Color color = Mix(meadow, Rgb(0xB59A6A), 1 - (fromPath - 10) / 8);
    const bool inYard = kYard.Contains(static_cast<int>(p.x / kTile), static_cast<int>(p.y / kTile));
    // Replaces the colour so far, so neither the path nor the grass shows in the yard.
    if (inYard) color = Mix(Rgb(0xC8B48A), Rgb(0xA8916A), Noise(p / 17));
    const float depth = PondDepth(p);
    // Muddy from the shore inwards, and wholly so from a depth share of 0.25.
    if (depth > 0) color = Mix(color, Rgb(0x6D6A4A), depth * 4);
    return color;
}

std::string Terrain() {
    constexpr float kStep = 5;
    // 128 by 96 cells, so each tile is split into two by two and the model has 129 by 97 vertices.
    constexpr int kAcross = static_cast<int>(kColumns * kTile / kStep),
                  kAlong = static_cast<int>(kRows * kTile / kStep);
    // May be asked for points one step off the map, as the normals at the border need; Height is a
    // formula and has a value there too.
    const auto heightAt = [](int i, int j) { return Height({i * kStep, j * kStep}); };
    std::vector<GltfWriter::Vertex> vertices;
    std::vector<int> triangles;
    for (int j = 0; j <= kAlong; ++j) {
        for (int i = 0; i <= kAcross; ++i) {
            const Vector2 p{i * kStep, j * kStep};
            const float h = heightAt(i, j);
            // The slope is taken from the neighbours on both sides, which lie two steps apart;
            // hence 2 * kStep as the upward part. Level ground gives a normal straight up.
            const Vector3 normal =
                Vector3{heightAt(i - 1, j) - heightAt(i + 1, j), 2 * kStep, heightAt(i, j - 1) - heightAt(i, j + 1)}
                    .normalized();
            vertices.push_back({{p.x, h, p.y}, normal, GroundColor(p, h)});
            // The last row and column close off the cells before them and start none of their own.
            if (i == kAcross || j == kAlong) continue;
            // One row holds kAcross + 1 vertices, so the first cell uses 0, 129, 130 and 1. The
            // vertices of the next row are added later, but exist by the time the model is built.
            // Both triangles run clockwise from above, so they face up.
            const int here = j * (kAcross + 1) + i, above = here + kAcross + 1;
            triangles.insert(triangles.end(), {here, above, above + 1, above + 1, here + 1, here});
        }
    }
    GltfWriter model;
    model.AddTriangles(vertices, triangles);
    return model.Gltf();
}

std::string Water() {
    std::vector<GltfWriter::Vertex> vertices;
    std::vector<int> triangles;
    constexpr int kSegments = 40;
    const Color water = Rgb(0x3F86B8);
    const float level = WaterLevel();
    // Vertex 0 is the centre, so rim point s is vertex 1 + s. The remainder in the loop joins
    // point 39 back to vertex 1 and closes the disc.
    vertices.push_back({{kPond.x, level, kPond.y}, Vector3::up(), Mix(water, Rgb(0x2A5F94), 1)});
    for (int s = 0; s < kSegments; ++s) {
        const float angle = 2 * Mathf::PI * s / kSegments;
        // Drawn in to 0.93 of the pond's radius, so the flat sheet ends inside the shore.
        const Vector2 edge = kPond + Vector2{std::cos(angle) * kPondRadius.x, std::sin(angle) * kPondRadius.y} * 0.93f;
        vertices.push_back({{edge.x, level, edge.y}, Vector3::up(), Mix(water, Rgb(0x7FC4D8), 0.6f)});
        // Clockwise from above: centre, the next point, this one.
        triangles.insert(triangles.end(), {0, 1 + (s + 1) % kSegments, 1 + s});
    }
    GltfWriter model;
    model.AddTriangles(vertices, triangles);
    return model.Gltf();
}

std::string Walls(const Plan& plan) {
    GltfWriter model;
    for (int y = kYard.y0; y <= kYard.y1; ++y) {
        for (int x = kYard.x0; x <= kYard.x1; ++x) {
            // Leaves out the gate, whose tiles are not walls in the plan; Gate fills that opening.
            if (!kYard.OnEdge(x, y) || plan.At(x, y) != kWall) continue;
            const Vector2 c = CenterOf(x, y);
            const float shade = 0.85f + 0.15f * Chance(x, y);
            const Color stone = Mix(Rgb(0x6E6A66), Rgb(0xB5AEA2), shade);
            // The foot goes 6 below the level of the yard and the top is at kWallHeight above it,
            // so uneven ground outside shows no gap underneath.
            model.AddBox({c.x, kYardHeight + kWallHeight / 2 - 3, c.y}, {kTile, kWallHeight + 6, kTile}, stone);
            model.AddBox({c.x, kYardHeight + kWallHeight + 0.5f, c.y}, {kTile + 1.5f, 2, kTile + 1.5f}, Rgb(0x8C857C));
            // Neighbours along a wall differ by one in x or y, so every second tile gets a merlon,
            // and the pattern carries on round the corners.
            if ((x + y) % 2 == 0) {
                model.AddBox({c.x, kYardHeight + kWallHeight + 4, c.y}, {kTile - 3, 6, kTile - 3}, stone);
            }
        }
    }
    // The well in the middle of the yard.
    model.AddBox({kWell.x, kYardHeight + 4, kWell.y}, {18, 8, 18}, Rgb(0x8E8778));
    // Its top is half a unit above the solid box below, or the water would be hidden inside.
    model.AddBox({kWell.x, kYardHeight + 8.2f, kWell.y}, {14, 0.6f, 14}, Rgb(0x2C5A80));
    for (const float side : {-1.f, 1.f})
        model.AddBox({kWell.x + side * 8, kYardHeight + 14, kWell.y}, {1.5f, 14, 1.5f}, Rgb(0x6B4A2B));
    model.AddBox({kWell.x, kYardHeight + 22, kWell.y}, {22, 3, 16}, Rgb(0xA0452E));
    for (const Spot crate : kCrates) {
        const Vector2 c = CenterOf(crate.x, crate.y);
        const float size = 8.5f - Chance(crate.x, crate.y);
        // Raised by half its size, so that it rests on the ground whatever size chance gave it.
        model.AddBox({c.x, kYardHeight + size / 2, c.y}, Vector3::one() * size, Rgb(0xB7874E));
        model.AddBox({c.x, kYardHeight + size / 2, c.y}, {size + 0.3f, 1.2f, size + 0.3f}, Rgb(0x6B4A2B));
    }
    // A smaller crate on top of the one at 56, 31. Its underside is 8.5 above the yard, and it
    // needs no entry in kCrates because that tile is already blocked.
    model.AddBox({CenterOf(56, 31).x, kYardHeight + 12, CenterOf(56, 31).y}, Vector3::one() * 7, Rgb(0xC4975C));
    for (const Spot barrel : kBarrels) {
        const Vector2 c = CenterOf(barrel.x, barrel.y);
        // Sunk by half a unit, because an ellipsoid would otherwise touch the ground at a single
        // point.
        model.AddEllipsoid({c.x, kYardHeight + 5, c.y}, {7, 11, 7}, Rgb(0x8A5A32));
        model.AddEllipsoid({c.x, kYardHeight + 5, c.y}, {7.4f, 1.2f, 7.4f}, Rgb(0x4A4A50));
    }
    return model.Gltf();
}

// The gate: two towers, a lintel, and two leaves swung open into the yard.
std::string Gate() {
    GltfWriter model;
    // The opening lies between z = 220 and 250, worked out from the same rows that the plan marks
    // as the gate.
    const float west = kYard.x0 * kTile, south = kGateFirst * kTile, north = (kGateLast + 1) * kTile;
    const Color stone = Rgb(0x9A9389), wood = Rgb(0x7A4E2A);
    // The towers are centred 5 beyond the opening, over the wall tiles on either side. Being 16
    // wide, they reach 3 into it and hide the ends of the wall.
    for (const float z : {south - 5, north + 5}) {
        model.AddBox({west + 5, kYardHeight + 19 - 3, z}, {16, 38 + 6, 16}, stone);
        model.AddBox({west + 5, kYardHeight + 39, z}, {12, 6, 12}, Rgb(0xA0452E));
    }
    model.AddBox({west + 5, kYardHeight + 31, (south + north) / 2}, {9, 6, north - south}, stone);
    for (const float z : {south + 1.5f, north - 1.5f}) {
        // Each leaf lies along x, from the middle of the wall 15 units into the yard, close to its
        // side of the opening, so the way between them is clear.
        model.AddBox({west + 5 + 7.5f, kYardHeight + 11, z}, {15, 22, 2}, wood);
        model.AddBox({west + 5 + 7.5f, kYardHeight + 15, z}, {15.4f, 1.4f, 2.4f}, Rgb(0x3A2A20));
    }
    return model.Gltf();
}

std::string Pines(const Plan& plan) {
    GltfWriter model;
    for (const Vector2 p : plan.pines) {
        const float ground = Height(p), size = 0.8f + 0.45f * Chance(static_cast<int>(p.x), static_cast<int>(p.y));
        // The coordinates are passed the other way round than for the size, so that a tree's
        // colour is not tied to how big it is.
        const Color needles = Mix(Rgb(0x1F5A36), Rgb(0x3C7D45), Chance(static_cast<int>(p.y), static_cast<int>(p.x)));
        model.AddBox({p.x, ground + 5 * size, p.y}, {2.4f * size, 10 * size, 2.4f * size}, Rgb(0x5B3C24));
        for (int tier = 0; tier < 3; ++tier) {
            // The tiers are 16, 11.5 and 7 wide with centres at 12, 20 and 28, all scaled by the
            // size. Each is 13 high, so neighbours overlap by 5 and no trunk shows between them.
            const float width = (16 - 4.5f * tier) * size, y = ground + (12 + 8 * tier) * size;
            model.AddEllipsoid({p.x, y, p.y}, {width, 13 * size, width}, Mix(needles, Rgb(0x5E9A52), tier * 0.2f));
        }
    }
    return model.Gltf();
}

// The tile file: width and height as int32, the size of a tile, then a byte for each tile, row after row.
Bytes TileFile(const Plan& plan) {
    Bytes file;
    for (const std::int32_t value : {kColumns, kRows, static_cast<int>(kTile)}) {
        // The lowest byte goes first whatever the machine's own order, so 64 becomes 64, 0, 0, 0.
        // The header takes 12 bytes and the tiles 3072.
        for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    file.insert(file.end(), plan.tiles.begin(), plan.tiles.end());
    return file;
}

// A loop of points round the meadow, with a spur through the gate to the well. Links run both ways.
std::string NavigationGraph() {
    // The places are written by hand and not taken from the plan, so they must be moved if the
    // yard, gate or spawn moves. Point 8 is the spawn, and 9 and 10 lie before and behind the
    // gate, on its middle line at 235.
    const std::vector<std::pair<int, Vector2>> points = {
        {1, {60, 60}},  {2, {200, 50}},  {3, {330, 60}},  {4, {600, 60}},   {5, {600, 420}},  {6, {330, 420}},
        {7, {60, 250}}, {8, {320, 230}}, {9, {375, 235}}, {10, {430, 235}}, {11, {470, 200}}, {12, {60, 420}},
    };
    const std::vector<std::pair<int, int>> links = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 12}, {12, 7},
                                                    {7, 1}, {3, 8}, {8, 6}, {8, 7}, {8, 9}, {9, 10}, {10, 11}};
    std::map<int, std::vector<int>> linked;
    for (const auto& [a, b] : links) {
        // Each pair is listed once above and entered for both ends here; listing it the other way
        // round as well would give double links.
        linked[a].push_back(b);
        linked[b].push_back(a);
    }
    // The result of the search is used without a check, so each number in a link must belong to
    // one of the points.
    const auto at = [&](int id) { return std::ranges::find(points, id, &std::pair<int, Vector2>::first)->second; };
    std::ostringstream json;
    json << "{\"type\": \"NavigationAssetData\", \"datas\": [";
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& [id, p] = points[i];
        json << (i ? ",\n  " : "\n  ") << "{\"ID\": " << id << ", \"PosX\": " << p.x << ", \"PosY\": " << p.y;
        std::string ids, weights;
        for (const int other : linked[id]) {
            ids += (ids.empty() ? "" : ", ") + std::to_string(other);
            // The weight is the straight distance with the fraction cut off: from 1 to 2 it is 140
            // of 140.36. Weights are added in the same pass as the ids, so the two lists match
            // entry by entry.
            weights += (weights.empty() ? "" : ", ") + std::to_string(static_cast<int>((at(other) - p).magnitude()));
        }
        json << ", \"Links\": [" << ids << "], \"Weights\": [" << weights << "]}";
    }
    json << "\n]}\n";
    return json.str();
}

constexpr std::string_view kScene = R"({"objects": [
    {"name": "Lighting",
     "components": [{"type": "RenderSetting", "fog": true, "fogMode": "Linear", "fogColor": "#CFE3EC",
                     "fogStartDistance": 260, "fogEndDistance": 900, "ambientLight": "#8A96A8",
                     "skybox": "sky.mat.json"}],
     "children": [
        {"name": "Sun", "transform": {"localEulerAngles": [48, -35, 0]},
         "components": [{"type": "Engine.Light", "lightType": "Directional", "color": "#FFF0D6", "intensity": 1.05}]}]},
    {"name": "Terrain", "prefab": "ground.gltf",
     "components": [{"type": "Engine.MeshCollider", "mesh": "ground.gltf"}]},
    {"name": "Water", "prefab": "water.gltf"},
    {"name": "Walls", "prefab": "walls.gltf"},
    {"name": "Gate", "prefab": "gate.gltf"},
    {"name": "Pines", "prefab": "pines.gltf"}
]}
)";

// The horizon has the same colour as the scene's fog, so distant ground fades into the sky without
// a visible line.
constexpr std::string_view kSky =
    R"({"shader": "Kavrix/Sky/Gradient", "colors": {"_SkyColor": "#5E9BD8", "_HorizonColor": "#CFE3EC",)"
    R"( "_GroundColor": "#7E9A70"}})";

}  // namespace

void MakeMeadow(const ArtFolder& folder) {
    // One plan serves the walls, the pines and the tile file, so what is seen and what blocks the
    // way agree.
    const Plan plan;
    const auto write = [&](const std::string& path, std::string_view text) {
        folder.Write(path, ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    };
    const std::string scene = "bundles/scene/meadow.bundle/";
    // The scene names its models and the sky's material by bare file names, so the names written
    // below must match those in kScene.
    write(scene + "Meadow.scene.json", kScene);
    write(scene + "sky.mat.json", kSky);
    write(scene + "ground.gltf", Terrain());
    write(scene + "water.gltf", Water());
    write(scene + "walls.gltf", Walls(plan));
    write(scene + "gate.gltf", Gate());
    write(scene + "pines.gltf", Pines(plan));
    folder.Write("bundles/scene/scene_mpc.bundle/meadow.bytes", TileFile(plan));
    write("bundles/scene/scene_navi.bundle/meadow.asset.json", NavigationGraph());
}

}  // namespace kavrix::art
