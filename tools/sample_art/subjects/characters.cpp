// The people of the meadow: the hero of each career, whole figures in its own colours with its own weapon in the right
// hand, the villagers, a blade for the rider's hand and a horse for it to ride, the cut-scene's barbarian, the skill's
// sparks and trail, and the sound of the swing. Figures are about 18 units tall and face +z.
#include <string>

#include "sample_art/gltf_writer.h"
#include "sample_art/painting/painting.h"
#include "sample_art/sound/track.h"
#include "sample_art/subjects.h"

namespace kavrix::art {
namespace {

using Channel = GltfWriter::Channel;
using Keys = GltfWriter::Track;
constexpr int kRoot = GltfWriter::kRoot;

// The bones that every figure shares, and so the clips.
struct Rig {
    // Holds the skeleton and its hard points but no mesh. Moves adds clips to its own fresh copy
    // and Figure adds the body to a copy, so one finished Rig can serve many figures.
    GltfWriter nodes;
    int hip, chest, head, armR, armL, legR, legL;
    int hand;  // the hard point of the right hand
};

// Each offset is from the parent, so heights add up: the hip is at 7, the chest at 10, the head at
// 13.6 and the shoulders at 12.4. The meshes in AddUpper and AddLower are laid out around these
// pivots, so a bone that moves here needs its parts moved there too. Moves and MakeCharacters each
// call this and rely on getting the same bones in the same order.
Rig MakeRig() {
    Rig rig;
    GltfWriter& n = rig.nodes;
    rig.hip = n.AddBone("hip", kRoot, {0, 7, 0});
    rig.chest = n.AddBone("chest", rig.hip, {0, 3, 0});
    rig.head = n.AddBone("head", rig.chest, {0, 3.6f, 0});
    rig.armR = n.AddBone("arm_r", rig.chest, {4.2f, 2.4f, 0});
    rig.armL = n.AddBone("arm_l", rig.chest, {-4.2f, 2.4f, 0});
    rig.legR = n.AddBone("leg_r", rig.hip, {1.9f, 0, 0});
    rig.legL = n.AddBone("leg_l", rig.hip, {-1.9f, 0, 0});
    n.AddNode("HP_head", rig.head, {0, 5, 0});
    // With the arm hanging, 115 degrees about x tips the weapon's +y axis forward and a little
    // downward. The angle adds to that of the arm, which the slash depends on.
    rig.hand = n.AddNode("HP_right", rig.armR, {0.2f, -4.4f, 0.6f}, {115, 0, 0});
    // The trail of a weapon in the hand runs between these.
    n.AddNode("TrailBase", rig.hand, {0, 2.6f, 0});
    // Sword's blade runs from 1.9 to 10.5 along +y, so the trail spans nearly the whole of it.
    // Blade repeats both heights for the rider, and the two must stay alike.
    n.AddNode("TrailTip", rig.hand, {0, 10.6f, 0});
    n.AddNode("HP_back", rig.chest, {0, 1.5f, -3.2f}, {0, 0, 150});
    n.AddNode("HP_hit", rig.chest, {0, 1, 0});
    n.AddNode("HP_ride", rig.hip, {0, -0.4f, 0});
    return rig;
}

// Turns a list of angles into rotations about x alone, in degrees. A negative angle swings a
// hanging limb forward and up: -90 points it straight ahead. Keys carry no times, so the number of
// angles and the length of the clip set the pace.
Keys Swing(int bone, std::vector<float> degrees) {
    Keys track{bone, Channel::Rotation, {}};
    for (const float angle : degrees) track.keys.push_back({angle, 0, 0});
    return track;
}

// The clips of a figure on foot; the rider's come with its mount.
std::string Moves() {
    // A rig of its own, because the clips are added to its nodes. The bone numbers used below are
    // those of this rig, and the file gets bones and clips without any body.
    Rig rig = MakeRig();
    GltfWriter& n = rig.nodes;
    // The head turns back by the 3 degrees that the chest leans, so the face stays level. Position
    // keys replace the hip's offset and are not added to it, so they start from the 7 given in
    // MakeRig and must follow it if it changes. Tracks begin and end on the same key, so the loop
    // closes without a jump.
    n.AddClip("idle", 2.4f,
              {Swing(rig.chest, {0, 3, 0}),
               Swing(rig.head, {0, -3, 0}),
               Swing(rig.armR, {0, -5, 0}),
               Swing(rig.armL, {0, -5, 0}),
               {rig.hip, Channel::Position, {{0, 7, 0}, {0, 6.85f, 0}, {0, 7, 0}}}});
    // Each arm swings against the leg on its own side. The hip is highest, at 7.6, on the two keys
    // where the legs pass each other at 0, and lowest when they are spread, so there are two rises
    // to a cycle. The chest keeps a steady lean of 8 degrees.
    n.AddClip("run", 0.64f,
              {Swing(rig.legR, {-38, 0, 38, 0, -38}),
               Swing(rig.legL, {38, 0, -38, 0, 38}),
               Swing(rig.armR, {32, 0, -32, 0, 32}),
               Swing(rig.armL, {-32, 0, 32, 0, -32}),
               Swing(rig.chest, {8, 8, 8, 8, 8}),
               {rig.hip, Channel::Position, {{0, 7, 0}, {0, 7.6f, 0}, {0, 7, 0}, {0, 7.6f, 0}, {0, 7, 0}}}});
    // The blade goes up behind the head and comes down in front: the fall is between 0.35 and 0.5 s.
    n.AddClip("slash", 1.05f,
              {Swing(rig.armR, {0, -120, -175, -175, -175, -95, -20, -30, -30, -15, 0, 0, 0, 0, 0}),
               Swing(rig.armL, {0, 20, 30, 30, 30, 10, -20, -20, -15, -10, 0, 0, 0, 0, 0}),
               Swing(rig.chest, {0, -10, -14, -14, -14, 6, 20, 18, 16, 10, 4, 0, 0, 0, 0}),
               Swing(rig.legR, {0, 0, -10, -14, -14, -20, -28, -28, -26, -20, -12, -6, 0, 0, 0}),
               Swing(rig.legL, {0, 0, 8, 12, 12, 16, 18, 18, 16, 12, 8, 4, 0, 0, 0})});
    // The legs reach 70 degrees forward, and their opposite z angles spread them to either side of
    // the horse. Two equal keys hold a pose still. The hip has no track here, so it keeps its rest
    // offset while the rider sits.
    n.AddClip("ride", 2.4f,
              {{rig.legR, Channel::Rotation, {{-70, 0, 24}, {-70, 0, 24}}},
               {rig.legL, Channel::Rotation, {{-70, 0, -24}, {-70, 0, -24}}},
               Swing(rig.chest, {0, 4, 0}),
               Swing(rig.armR, {-30, -36, -30}),
               Swing(rig.armL, {-30, -36, -30})});
    // For the slash, 15 keys spread evenly over 1.05 s lie 0.075 s apart: the arm is held at -175
    // until 0.3 s, passes -95 at 0.375 s and reaches -20 at 0.45 s. Adding or removing a key would
    // shift that timing. At -175 the hand's 115 leaves the blade at -60, up and pointing back; at
    // -20 it leaves 95, about level in front.
    return n.Gltf();
}

// The looks below are filled in by position, and the first seven fields share one type, so
// changing their order would swap colours without any error from the compiler.
struct Look {
    Color coat, trim, sleeve, skin, hair, legs, boots;
    // Stands last with a default, so a look that names just seven colours has no hood. The hood
    // takes the colour of the trim.
    bool hood = false;
};

// Centres are in the space of the whole standing figure, not of the bone: the head's shape is at
// 15.4 while its bone is at 13.6. Sizes are full extents, not radii. The bone passed last decides
// which movement the part follows.
void AddUpper(const Rig& rig, GltfWriter& part, const Look& look) {
    part.AddEllipsoid({0, 10.6f, 0}, {7.4f, 8.4f, 5.4f}, look.coat, rig.chest);
    // The belt and its buckle hang on the hip, so they stay put when the chest leans over them.
    part.AddEllipsoid({0, 7.6f, 0}, {7.2f, 1.4f, 5.4f}, look.trim, rig.hip);
    part.AddBox({0, 8.4f, 2.5f}, {1.6f, 1.4f, 0.6f}, Rgb(0xE8C45A), rig.hip);
    // The right side is +x, since the figure faces +z; side and bone must be paired as in MakeRig,
    // or an arm would turn about the opposite shoulder.
    for (const auto& [side, bone] : {std::pair{1.f, rig.armR}, std::pair{-1.f, rig.armL}}) {
        part.AddEllipsoid({side * 4.3f, 10.6f, 0}, {2.2f, 5.8f, 2.4f}, look.sleeve, bone);
        part.AddEllipsoid({side * 4.4f, 7.6f, 0.3f}, {1.8f, 1.8f, 1.8f}, look.skin, bone);
    }
    part.AddEllipsoid({0, 15.4f, 0}, {5.4f, 5.6f, 5.4f}, look.skin, rig.head);
    // Wider than the head, 6 against 5.4, so it covers the skull, and set back by 0.5 so that the
    // face stays clear in front.
    part.AddEllipsoid({0, 16.9f, -0.5f}, {6, 3.8f, 6}, look.hair, rig.head);
    // Reaches from -3.8 to 0.6 along z, which leaves the front of the head open.
    if (look.hood) part.AddEllipsoid({0, 15.6f, -1.6f}, {6.4f, 6.6f, 4.4f}, look.trim, rig.head);
    for (const float side : {-1.f, 1.f}) {
        // The centre lies about on the surface of the head, so roughly half of each eye stands
        // out. Moved much further back, the eyes would sink out of sight.
        part.AddEllipsoid({side * 1.1f, 15.6f, 2.5f}, {0.9f, 0.9f, 0.6f}, Rgb(0x202030), rig.head);
    }
    // Mixing half the skin colour into the red keeps the mouth in keeping with each complexion.
    part.AddEllipsoid({0, 14.3f, 2.6f}, {1.6f, 0.5f, 0.4f}, Color::Lerp(look.skin, Rgb(0xB05040), 0.5f), rig.head);
}

// The legs end at 7.2, just over the hip's pivot at 7, and the boots overlap them between 2 and
// 2.2, which hides the seams. The soles are at 0, so the figure stands on its own origin.
void AddLower(const Rig& rig, GltfWriter& part, const Look& look) {
    for (const auto& [side, bone] : {std::pair{1.f, rig.legR}, std::pair{-1.f, rig.legL}}) {
        part.AddBox({side * 1.9f, 4.6f, 0}, {2.4f, 5.2f, 2.6f}, look.legs, bone);
        part.AddBox({side * 1.9f, 1.1f, 0.4f}, {2.7f, 2.2f, 3.4f}, look.boots, bone);
    }
}

// Works on a copy: the bone numbers in the rig stay valid for it, and the shared rig gains no mesh
// from one figure that would show up in the next.
GltfWriter Figure(const Rig& rig, const Look& look) {
    GltfWriter part = rig.nodes;
    AddUpper(rig, part, look);
    AddLower(rig, part, look);
    return part;
}

// The weapons lie along +y from the grip, as the hand's hard point holds them. A straight blade:
GltfWriter Sword() {
    // The origin is inside the grip, which runs from -0.7 to 1.5. The blade is thin along x and
    // broad along z, and the guard is widest along z as well, so the edge leads when the arm
    // swings about x.
    GltfWriter sword;
    sword.AddBox({0, 6.2f, 0}, {0.5f, 8.6f, 1.3f}, Rgb(0xD8E2EE));
    // A tenth thicker than the blade, so the darker strip shows on both faces instead of lying
    // hidden inside.
    sword.AddBox({0, 6.2f, 0}, {0.6f, 8.6f, 0.3f}, Rgb(0xA8B6C8));
    sword.AddBox({0, 1.6f, 0}, {0.9f, 0.7f, 3.6f}, Rgb(0xE0B040));
    sword.AddBox({0, 0.4f, 0}, {0.7f, 2.2f, 0.7f}, Rgb(0x5A3420));
    sword.AddEllipsoid({0, -0.9f, 0}, {1, 1, 1}, Rgb(0xE0B040));
    return sword;
}

// A staff held below its middle, with a glowing stone between gold prongs at its head.
GltfWriter Staff() {
    GltfWriter staff;
    const Color gold = Rgb(0xE8C45A);
    // The shaft runs from -3 to 10, so the hand at 0 has 3 units of it below and 10 above.
    staff.AddBox({0, 3.5f, 0}, {0.9f, 13, 0.9f}, Rgb(0x6A4028));
    staff.AddBox({0, 9.9f, 0}, {1.4f, 0.8f, 1.4f}, gold);
    // The inner faces are at 1.25 from the middle and the stone's radius is 1.3, so the prongs
    // just bite into it.
    for (const float side : {-1.f, 1.f}) staff.AddBox({side * 1.5f, 11.5f, 0}, {0.5f, 2.8f, 0.7f}, gold);
    staff.AddEllipsoid({0, 11.7f, 0}, {2.6f, 2.8f, 2.6f}, Rgb(0x8FE6FF));
    return staff;
}

// A bow across the hand, its limbs along z and its string behind, toward -y.
GltfWriter Bow() {
    GltfWriter bow;
    constexpr float kHalfLength = 7.4f, kBend = 2.2f;
    for (int step = -6; step <= 6; ++step) {
        // Beads of 1.7 in length stand about 1.14 apart, so they overlap into one smooth limb.
        // Dividing by 6.5 instead of 6 stops the last centre short of the tip, at about 6.83 of
        // 7.4, and the bead's own length covers the rest.
        const float z = kHalfLength * static_cast<float>(step) / 6.5f, share = z / kHalfLength;
        // The square of the share bends both limbs alike into a parabola: no offset at the grip,
        // about -1.87 at the last bead, whose thickness then reaches the string at -2.2.
        bow.AddEllipsoid({0, -kBend * share * share, z}, {0.8f, 0.9f, 1.7f}, Rgb(0x8A5630));
    }
    bow.AddBox({0, 0, 0}, {1.1f, 1.1f, 2.2f}, Rgb(0x4A2E1A));
    bow.AddBox({0, -kBend, 0}, {0.15f, 0.15f, 2 * kHalfLength}, Rgb(0xF0EEDC));
    return bow;
}

// The blade again as a static model, held at its grip, for the rider.
std::string Blade() {
    GltfWriter blade = Sword();
    // 0.4 is the middle of the grip box in Sword, so both hard points hold the model there. They
    // hang on the root, since this model has no bones.
    blade.AddNode("HP_right", kRoot, {0, 0.4f, 0});
    blade.AddNode("HP_back", kRoot, {0, 0.4f, 0});
    blade.AddNode("TrailBase", kRoot, {0, 2.6f, 0});
    blade.AddNode("TrailTip", kRoot, {0, 10.6f, 0});
    return blade.Gltf();
}

// A brown horse, its back at 9 units, with a saddle where the rider sits.
GltfWriter Horse() {
    GltfWriter horse;
    // As in the figures, bone offsets are relative to the parent while the shapes below use the
    // space of the whole model. The leg pivots are therefore at 10 - 1.5 = 8.5, near the top of
    // the leg boxes, which end at 8.7.
    const int back = horse.AddBone("back", kRoot, {0, 10, 0});
    const int neck = horse.AddBone("neck", back, {0, 1.5f, 6});
    const int legFR = horse.AddBone("leg_fr", back, {1.8f, -1.5f, 4.5f});
    const int legFL = horse.AddBone("leg_fl", back, {-1.8f, -1.5f, 4.5f});
    const int legBR = horse.AddBone("leg_br", back, {1.8f, -1.5f, -4.5f});
    const int legBL = horse.AddBone("leg_bl", back, {-1.8f, -1.5f, -4.5f});
    // In model space this is at 12.6, a little above the saddle's top at 12. The figures carry a
    // point of the same name just below the hip.
    horse.AddNode("HP_ride", back, {0, 2.6f, -0.5f});
    const Color coat = Rgb(0x8A5A32), mane = Rgb(0x3A2418), hoof = Rgb(0x2A2220);
    horse.AddEllipsoid({0, 10, 0}, {6, 6, 13.5f}, coat, back);
    horse.AddEllipsoid({0, 11.4f, -0.5f}, {6.4f, 1.2f, 4.6f}, Rgb(0x8E2E2A), back);
    horse.AddEllipsoid({0, 14.4f, 7}, {3, 7, 3.6f}, coat, neck);
    horse.AddEllipsoid({0, 17, 9.2f}, {2.8f, 2.8f, 5.6f}, coat, neck);
    horse.AddEllipsoid({0, 16.4f, 6.2f}, {1.2f, 6, 2.4f}, mane, neck);
    for (const float side : {-1.f, 1.f}) horse.AddEllipsoid({side * 1.2f, 19.1f, 8}, {0.7f, 1.6f, 0.7f}, coat, neck);
    horse.AddEllipsoid({0, 9.6f, -7.6f}, {1.4f, 6, 1.6f}, mane, back);
    // The x and z values repeat those of the leg bones above and must change with them, or a leg
    // would swing about a point beside itself.
    for (const auto& [x, z, bone] : {std::tuple{1.8f, 4.5f, legFR}, std::tuple{-1.8f, 4.5f, legFL},
                                     std::tuple{1.8f, -4.5f, legBR}, std::tuple{-1.8f, -4.5f, legBL}}) {
        horse.AddBox({x, 4.6f, z}, {1.4f, 8.2f, 1.6f}, coat, bone);
        horse.AddBox({x, 0.5f, z}, {1.6f, 1, 1.8f}, hoof, bone);
    }
    // One swing out and back, ending on its first key so that the loop joins up. The sign of the
    // angle chooses which way the leg sets off.
    const auto stride = [](int bone, float degrees) {
        return Keys{bone, Channel::Rotation, {{degrees, 0, 0}, {-degrees, 0, 0}, {degrees, 0, 0}}};
    };
    horse.AddClip("idle", 3, {{neck, Channel::Rotation, {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}}});
    // Diagonal legs move together, front right with back left and front left with back right, as
    // in a trot.
    horse.AddClip("run", 0.6f, {stride(legFR, 30), stride(legFL, -30), stride(legBR, -30), stride(legBL, 30)});
    return horse;
}

// A soft white dot for the sparks, and a hard-edged one for the trail's ribbon.
Painting Dot() {
    Painting p(64, 64);
    // White, so that the particles' own colours can tint it. It fades through half strength to
    // nothing at radius 30, which leaves a clear margin of 2 inside the 64 square, so no particle
    // shows a cut edge.
    p.Fill(Circle({32, 32}, 30), Radial({32, 32}, 30, {Rgb(0xFFFFFF), Rgb(0xFFFFFF, 0.5f), Rgb(0xFFFFFF, 0)}));
    return p;
}

Painting Ribbon() {
    Painting p(64, 16);
    // Fades along the 64 side alone. Across the 16 side the strength does not change, and that is
    // what leaves the ribbon's long edges hard.
    p.Cover(Linear({0, 0}, {64, 0}, {Rgb(0xFFFFFF), Rgb(0xFFFFFF, 0.6f), Rgb(0xFFFFFF, 0)}));
    return p;
}

// A ring of sparks that bursts from the blow, a flash, and dust that rises from the ground.
constexpr std::string_view kBurst = R"({"name": "skill_burst", "children": [
  {"name": "Flash", "transform": {"localPosition": [0, 8, 0]}, "components": [
    {"type": "Engine.ParticleSystem",
     "main": {"loop": false, "duration": 0.2, "startLifetime": 0.3, "startSpeed": 0, "startSize": 18, "startColor": "#FFB050"},
     "emission": {"rateOverTime": 0, "bursts": [[0, 1]]}, "shape": {"radius": 0},
     "overLifetime": {"size": {"curve": {"keys": [[0, 0.3, 0, 2], [1, 1]]}}, "color": {"alphaKeys": [[1, 0], [0, 1]]}}},
    {"type": "Engine.ParticleSystemRenderer", "materials": ["glow.mat.json"]}]},
  {"name": "Sparks", "transform": {"localPosition": [0, 8, 0]}, "components": [
    {"type": "Engine.ParticleSystem",
     "main": {"loop": false, "duration": 0.1, "startLifetime": [0.4, 0.8], "startSpeed": [30, 60], "startSize": [0.8, 1.6],
              "startColor": ["#FFF2B0", "#FF8A30"], "gravityModifier": 3, "simulationSpace": "World"},
     "emission": {"rateOverTime": 0, "bursts": [[0, 36, 44]]}, "shape": {"shapeType": "Sphere", "radius": 1},
     "overLifetime": {"drag": 3, "color": {"alphaKeys": [[1, 0.6], [0, 1]]}}},
    {"type": "Engine.ParticleSystemRenderer", "materials": ["glow.mat.json"], "renderMode": "Stretch", "velocityScale": 0.05}]},
  {"name": "Ring", "transform": {"localPosition": [0, 0.6, 0], "localEulerAngles": [-90, 0, 0]}, "components": [
    {"type": "Engine.ParticleSystem",
     "main": {"loop": false, "duration": 0.1, "startLifetime": [0.5, 0.9], "startSpeed": [28, 40], "startSize": [3, 5],
              "startColor": ["#5FB8FF", "#A0E0FF"], "simulationSpace": "World"},
     "emission": {"rateOverTime": 0, "bursts": [[0, 28]]}, "shape": {"shapeType": "Circle", "radius": 2, "radiusThickness": 0},
     "overLifetime": {"drag": 5, "size": {"curve": {"keys": [[0, 1], [1, 0.3]]}}, "color": {"alphaKeys": [[0.9, 0], [0, 1]]}}},
    {"type": "Engine.ParticleSystemRenderer", "materials": ["glow.mat.json"], "renderMode": "HorizontalBillboard"}]},
  {"name": "Dust", "components": [
    {"type": "Engine.ParticleSystem",
     "main": {"loop": false, "duration": 0.1, "startLifetime": [0.8, 1.4], "startSpeed": [4, 10], "startSize": [4, 7],
              "startColor": ["#D8CDB0", "#B8AA88"], "gravityModifier": -0.1, "simulationSpace": "World"},
     "emission": {"rateOverTime": 0, "bursts": [[0, 14]]}, "shape": {"shapeType": "Hemisphere", "radius": 4},
     "overLifetime": {"drag": 2, "color": {"alphaKeys": [[0.5, 0], [0, 1]]}}},
    {"type": "Engine.ParticleSystemRenderer", "materials": ["dust.mat.json"]}]}]}
)";

// The material is named by its bare file name, so it must match the one MakeCharacters writes into
// the same bundle folder.
constexpr std::string_view kTrail = R"({"name": "skill_trail", "components": [
    {"type": "Game.Common.Effect.FXTrail", "material": "trail.mat.json", "color": "#8FDCFF", "Duration": 0.35,
     "lifetime": 0.28, "spacing": 0.02, "alphaDecay": 2}]}
)";

// A whoosh that rises and falls, and the ring of the blow.
Track Whoosh() {
    Track track(0.6f);
    track.Play({{1, 0.6f, 0.3f, 0.2f}, 0.12f, 0.3f}, 52, 0, 0.32f, 0.5f);
    track.Play({{1, 0.2f, 0, 0.3f}, 0.002f, 0.35f}, 79, 0.3f, 0.3f, 0.7f);
    track.Play({{1, 0.5f}, 0.002f, 0.2f}, 43, 0.3f, 0.25f, 0.8f);
    return track;
}

}  // namespace

void MakeCharacters(const ArtFolder& folder) {
    // Passes text on as raw bytes. The size comes from the view, so no closing zero gets into the
    // file.
    const auto write = [&](const std::string& path, std::string_view text) {
        folder.Write(path, ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    };
    // One rig for all the people. Its bones match those that Moves builds for itself, which is
    // what lets one file of clips move every figure.
    const Rig rig = MakeRig();
    const std::string people = "bundles/avatar/people.bundle/";
    write(people + "moves.gltf", Moves());
    // The slash is left out of the looping clips, because it is a single blow.
    write(people + "moves.gltf.meta.json",
          R"({"clips": {"idle": {"wrapMode": "Loop"}, "run": {"wrapMode": "Loop"}, "ride": {"wrapMode": "Loop"}}})");
    // Built on the file of clips, which has the skeleton but no mesh; the list of clips is empty
    // here too.
    write(people + "figure.prefab.json", R"({"prefab": "moves.gltf", "components": [
        {"type": "Engine.SkinnedMeshRenderer"}, {"type": "Engine.Animation", "clips": []},
        {"type": "Engine.LODGroup", "size": 20, "lods": [{"screenRelativeTransitionHeight": 0.01}]}]})");
    // The part after the # must be spelled as in the AddClip calls in Moves.
    write(people + "moves.asset.json", R"({"type": "ClipsDataHolder", "content": [
        {"sClipName": "idle", "AnimClipData": "moves.gltf#idle"}, {"sClipName": "run", "AnimClipData": "moves.gltf#run"},
        {"sClipName": "slash", "AnimClipData": "moves.gltf#slash"},
        {"sClipName": "ride", "AnimClipData": "moves.gltf#ride"}]})");
    write(people + "cloth.mat.json", R"({"shader": "Kavrix/Lit"})");

    // The heroes, one for each career: the warrior in steel and red, the mage in violet, the ranger in green.
    const Look warrior{Rgb(0x5C6E9E), Rgb(0xD8403A), Rgb(0x4A5A86), Rgb(0xF2C9A0),
                       Rgb(0xD9622B), Rgb(0x3A3A48), Rgb(0x3A2A20)};
    const Look mage{Rgb(0x6450C4), Rgb(0xF0C566), Rgb(0x4E3CA8), Rgb(0xF4D2B0),
                    Rgb(0xC8B8F4), Rgb(0x3A2E62), Rgb(0x2A2040)};
    const Look ranger{Rgb(0x3E9A5E), Rgb(0xA86A38), Rgb(0x2F7C4A), Rgb(0xF2C9A0),
                      Rgb(0xF2C552), Rgb(0x5A4A32), Rgb(0x3A2A1A)};
    // Pairs each career with its weapon, so a new hero needs just a look and a line here. The
    // names become file names.
    const std::tuple<std::string, Look, GltfWriter> heroes[] = {
        {"hero_warrior", warrior, Sword()}, {"hero_mage", mage, Staff()}, {"hero_ranger", ranger, Bow()}};
    for (const auto& [name, look, weapon] : heroes) {
        GltfWriter figure = Figure(rig, look);
        // The weapon is placed at the hard point of the hand but follows the arm's bone, because
        // the hand is a plain node and not a bone.
        figure.AddProp(weapon, rig.hand, rig.armR);
        write(people + name + ".gltf", figure.Gltf());
        // Taken from the bare rig, so each person gets the same list in the same order, whatever
        // was added to the figure.
        write(people + name + "_bonenames.asset.json", rig.nodes.BoneNames());
    }
    const Look farmer{Rgb(0x6E8B3D), Rgb(0xD9C9A0), Rgb(0x5C7432), Rgb(0xE8B890),
                      Rgb(0x8A6038), Rgb(0x6A5038), Rgb(0x3A2A20)};
    const Look herbalist{Rgb(0x9A3B52), Rgb(0xF1DFC0), Rgb(0x7E2E44), Rgb(0xF4D2B0),
                         Rgb(0x2A2028), Rgb(0x4A3A50), Rgb(0x2E2420), true};
    const Look rider{Rgb(0x6A6E78), Rgb(0xC9302C), Rgb(0x585C66), Rgb(0xE4B88E),
                     Rgb(0x2A1E16), Rgb(0x3A3028), Rgb(0x2A1C14)};
    // The cut-scene's barbarian: a fur jerkin over bare arms.
    const Look barbarian{Rgb(0x7A5230), Rgb(0xE2D2A8), Rgb(0xD9A070), Rgb(0xD9A070),
                         Rgb(0xB0482A), Rgb(0x4A3A2A), Rgb(0x2A1C14)};
    // These carry nothing in the hand; the rider's sword is the separate model written below. The
    // barbarian's bare arms come from giving the sleeve the colour of the skin.
    const std::pair<std::string, Look> others[] = {
        {"farmer", farmer}, {"herbalist", herbalist}, {"rider", rider}, {"barbarian", barbarian}};
    for (const auto& [name, look] : others) {
        write(people + name + ".gltf", Figure(rig, look).Gltf());
        write(people + name + "_bonenames.asset.json", rig.nodes.BoneNames());
    }

    write("bundles/avatar/blade.bundle/blade.gltf", Blade());
    const std::string horse = "bundles/avatar/horse.bundle/";
    // Built once, so that the model and its list of bone names come from the same skeleton.
    const GltfWriter mount = Horse();
    write(horse + "horse.gltf", mount.Gltf());
    write(horse + "horse.gltf.meta.json", R"({"clips": {"idle": {"wrapMode": "Loop"}, "run": {"wrapMode": "Loop"}}})");
    write(horse + "horse_bonenames.asset.json", mount.BoneNames());

    const std::string fx = "bundles/fx/fx_skill.bundle/";
    write(fx + "skill_burst.prefab.json", kBurst);
    write(fx + "skill_trail.prefab.json", kTrail);
    // Both pictures are named by the materials written below, so a new name must be changed in
    // both places.
    folder.Write(fx + "dot.png", Dot());
    folder.Write(fx + "ribbon.png", Ribbon());
    // Additive blending makes overlapping sparks brighter, as light would. The dust uses the same
    // dot with ordinary blending, so that it covers what is behind it instead of glowing.
    write(fx + "glow.mat.json", R"({"shader": "Kavrix/Particles/Additive", "textures": {"_MainTex": "dot.png"}})");
    write(fx + "dust.mat.json", R"({"shader": "Kavrix/Particles/Alpha Blended", "textures": {"_MainTex": "dot.png"}})");
    write(fx + "trail.mat.json", R"({"shader": "Kavrix/Particles/Additive", "textures": {"_MainTex": "ribbon.png"}})");

    folder.Write("bundles/sound.bundle/slash.wav", Whoosh().EncodeWav(0.5f));
}

}  // namespace kavrix::art
