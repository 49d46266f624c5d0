/*
 * Writes a human, a horse and a sword as glTF and JSON sources, with design tables whose rows
 * refer to them by bundle and asset name, and drives an avatar made of them from Lua. The tables
 * refer to each other by id: picture 100 leads to char base 1, clip set 11, skin model 4 and
 * static model 1. A test calls ServeCharacters first, which packs the sources and loads the
 * tables; MakeHero depends on both. Renaming a file here means changing its table row as well.
 */
#include "support/game/character_content.h"

#include "content/resources/res_mgr.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "sample_art/gltf_writer.h"

namespace kavrix::test {
namespace {

using art::GltfWriter;
using Channel = GltfWriter::Channel;

constexpr int kRoot = GltfWriter::kRoot;

// Each part becomes two files with the same stem: "body" gives body.gltf and
// body_bonenames.asset.json.
void AddPart(FileSet& files, const std::string& path, const GltfWriter& part) {
    files[path + ".gltf"] = part.Gltf();
    files[path + "_bonenames.asset.json"] = part.BoneNames();
}

void AddHuman(FileSet& files) {
    const std::string folder = "bundles/avatar/human.bundle/";
    GltfWriter rig;
    // Bone positions count from the parent, so the chest is at 0.9 + 0.3 = 1.2 and the arms are at
    // 1.4. The boxes further down are placed in model space instead.
    const int hip = rig.AddBone("hip", kRoot, {0, 0.9f, 0});
    const int chest = rig.AddBone("chest", hip, {0, 0.3f, 0});
    const int head = rig.AddBone("head", chest, {0, 0.3f, 0});
    const int armR = rig.AddBone("arm_r", chest, {0.33f, 0.2f, 0});
    const int armL = rig.AddBone("arm_l", chest, {-0.33f, 0.2f, 0});
    const int legR = rig.AddBone("leg_r", hip, {0.13f, 0, 0});
    const int legL = rig.AddBone("leg_l", hip, {-0.13f, 0, 0});
    // The hand is at 1.4 - 0.55 = 0.85, just where the arm's box ends: its centre 1.15 less half
    // its height of 0.6.
    rig.AddNode("HP_right", armR, {0, -0.55f, 0}, {90, 0, 0});
    rig.AddNode("HP_back", chest, {0, 0.3f, -0.22f}, {0, 0, 160});
    rig.AddNode("HP_ride", hip, {0, -0.1f, 0});

    // A copy keeps the bone numbers, so chest, head and the others are valid in each part, while
    // the rig itself stays without a mesh.
    GltfWriter body = rig;
    body.AddBox({0, 1.2f, 0}, {0.5f, 0.6f, 0.3f}, {0.9f, 0.1f, 0.1f, 1}, chest);
    body.AddEllipsoid({0, 1.7f, 0}, {0.4f, 0.42f, 0.4f}, {1, 0.85f, 0.7f, 1}, head);
    body.AddBox({0.33f, 1.15f, 0}, {0.14f, 0.6f, 0.16f}, {1, 0.85f, 0.7f, 1}, armR);
    body.AddBox({-0.33f, 1.15f, 0}, {0.14f, 0.6f, 0.16f}, {1, 0.85f, 0.7f, 1}, armL);
    AddPart(files, folder + "body", body);
    // Takes the part by value, so the caller's writer does not gain legs: "legs" is the bare rig
    // with them, "guard" the body with them.
    const auto withLegs = [&](GltfWriter part) {
        part.AddBox({0.13f, 0.45f, 0}, {0.22f, 0.9f, 0.24f}, {0.1f, 0.2f, 0.9f, 1}, legR);
        part.AddBox({-0.13f, 0.45f, 0}, {0.22f, 0.9f, 0.24f}, {0.1f, 0.2f, 0.9f, 1}, legL);
        return part;
    };
    AddPart(files, folder + "legs", withLegs(rig));
    AddPart(files, folder + "guard", withLegs(body));

    // The last key equals the first, so a looped clip has no jump. A negative angle starts at the
    // other end, which puts the left leg half a cycle apart from the right, and each arm against
    // the leg on its side.
    const auto swing = [](int bone, float degrees) {
        return GltfWriter::Track{bone, Channel::Rotation, {{degrees, 0, 0}, {-degrees, 0, 0}, {degrees, 0, 0}}};
    };
    // The clips are added after the parts were written, so only rig.gltf carries them.
    rig.AddClip("idle", 2, {swing(chest, 2), swing(armR, 4), swing(armL, 4)});
    rig.AddClip("run", 0.8f, {swing(legR, 40), swing(legL, -40), swing(armR, -40), swing(armL, 40)});
    rig.AddClip("sprint", 0.4f, {swing(legR, 60), swing(legL, -60)});
    files[folder + "rig.gltf"] = rig.Gltf();
    files[folder + "rig.gltf.meta.json"] = R"({"clips": {"idle": {"wrapMode": "Loop"}, "run": {"wrapMode": "Loop"}}})";
    files[folder + "human.prefab.json"] = R"({"prefab": "rig.gltf", "components": [
        {"type": "Engine.SkinnedMeshRenderer"}, {"type": "Engine.Animation", "clips": []},
        {"type": "Engine.LODGroup", "size": 2, "lods": [{"screenRelativeTransitionHeight": 0.001}]}]})";
    // The entry "unfinished" names no clip, so whoever reads this holder meets one that has
    // nothing to play.
    files[folder + "moves.asset.json"] = R"({"type": "ClipsDataHolder", "content": [
        {"sClipName": "idle", "AnimClipData": "rig.gltf#idle"}, {"sClipName": "run", "AnimClipData": "rig.gltf#run"},
        {"sClipName": "unfinished"}]})";
    // The same name "run" leads to another animation here: legs swinging 60 degrees in 0.4 seconds
    // instead of 40 in 0.8. That tells the two clip sets apart.
    files[folder + "hero_moves.asset.json"] =
        R"({"type": "ClipsDataHolder", "content": [{"sClipName": "run", "AnimClipData": "rig.gltf#sprint"}]})";
    files[folder + "paint.mat.json"] = R"({"shader": "Kavrix/Lit"})";
}

void AddHorse(FileSet& files) {
    const std::string folder = "bundles/avatar/horse.bundle/";
    constexpr Color kBrown{0.6f, 0.4f, 0.2f, 1};
    GltfWriter horse;
    const int back = horse.AddBone("back", kRoot, {0, 1.1f, 0});
    const int neck = horse.AddBone("neck", back, {0, 0.1f, 0.7f});
    horse.AddNode("HP_ride", back, {0, 0.3f, 0});
    horse.AddEllipsoid({0, 1.1f, 0}, {0.6f, 0.7f, 1.8f}, kBrown, back);
    horse.AddEllipsoid({0, 1.45f, 0.8f}, {0.3f, 0.8f, 0.5f}, kBrown, neck);
    for (float x : {-0.15f, 0.15f}) {
        for (float z : {-0.55f, 0.55f}) horse.AddBox({x, 0.5f, z}, {0.14f, 1, 0.14f}, kBrown, back);
    }
    horse.AddClip("idle", 2, {{neck, Channel::Rotation, {{0, 0, 0}, {15, 0, 0}, {0, 0, 0}}}});
    AddPart(files, folder + "horse", horse);
    files[folder + "horse.gltf.meta.json"] = R"({"clips": {"idle": {"wrapMode": "Loop"}}})";
}

// The nodes bear the names of the human's HP_right and HP_back. The first is in the middle of the
// grip, which reaches from 0 to 0.2, the second where the blade begins. The sword has no bones and
// is written without a bone names file.
void AddSword(FileSet& files) {
    GltfWriter sword;
    sword.AddBox({0, 0.55f, 0}, {0.04f, 0.7f, 0.1f}, {0.1f, 0.9f, 0.2f, 1});
    sword.AddBox({0, 0.1f, 0}, {0.05f, 0.2f, 0.05f}, {0.3f, 0.2f, 0.1f, 1});
    sword.AddNode("HP_right", kRoot, {0, 0.1f, 0});
    sword.AddNode("HP_back", kRoot, {0, 0.2f, 0}, {0, 90, 0});
    files["bundles/avatar/sword.bundle/sword.gltf"] = sword.Gltf();
}

}  // namespace

FileSet CharacterSources() {
    FileSet files = {{"design/CharBaseDataPacket.xml", R"(<table>
            <charbase id="1" BundleName="human" AssetName="human" Scale="1000"/>
            <charbase id="2" BundleName="horse" AssetName="horse" Scale="1000"/>
            <charbase id="11" BundleName="human" AssetName="moves"/>
            <charbase id="12" BundleName="human" AssetName="hero_moves"/></table>)"},
                     {"design/SkinModelDataPacket.xml", R"(<table>
            <skinmodel id="1" BundleName="human" AssetName="body" MaterialID="1"/>
            <skinmodel id="2" BundleName="human" AssetName="legs" MaterialID="1"/>
            <skinmodel id="3" BundleName="horse" AssetName="horse" MaterialID="1"/>
            <skinmodel id="4" BundleName="human" AssetName="guard" MaterialID="1"/></table>)"},
                     {"design/StaticModelPacket.xml",
                      R"(<table><staticmodel id="1" BundleName="sword" AssetName="sword" MaterialID="1"/></table>)"},
                     {"design/MaterialDataPacket.xml",
                      R"(<table><material id="1" BundleName="human" AssetName="paint" shader="0"/></table>)"},
                     {"design/PicDefDataPacket.xml", R"(<table>
            <picdef id="100" CharBaseID="1" CareerBaseID="11" SkinModelID0="4"
                    StaticModel0="1" StaticModelBoneA0="HP_right" StaticModelBoneB0="HP_back"/>
            <picdef id="101" CharBaseID="1" CareerBaseID="11" SkinModelID0="4" HorseBaseID="2" MountSkinModelID0="3"/>
            </table>)"}};
    AddHuman(files);
    AddHorse(files);
    AddSword(files);
    return files;
}

// Puts the rows before the closing tag of a freshly built table. `table` is the full path, such as
// "design/PicDefDataPacket.xml"; an unknown one throws. The result can go into the `more` of
// ServeCharacters under the same path.
std::string WithRows(const std::string& table, const std::string& rows) {
    return Replace(CharacterSources().at(table), "</table>", rows + "</table>");
}

void CharacterTest::ServeCharacters(const FileSet& more) {
    FileSet sources = more;
    // merge keeps the entries that are already there, so a file in `more` wins over the standard
    // one of the same path. Merging the other way round would drop the replacements.
    sources.merge(CharacterSources());
    Serve(sources);
    LoadDesignTables();
    ResMgr::Instance().Init();
    Lua("res = ResMgr.Instance");
}

void CharacterTest::Await(const std::string& expression) {
    // The frames are so short that waiting hardly moves the virtual clock: a thousand of them make
    // 0.1 seconds. It throws on a timeout, so that the caller does not carry on with something
    // unfinished.
    if (!RunUntil([&] { return Lua("return " + expression).ToBool(); }, 0.0001f)) {
        throw std::runtime_error(expression + " never became true");
    }
}

GameObject& CharacterTest::MakeHero(bool xRay) {
    Lua(Format("avatar = ChaAvatar.New(); avatar:SetAvatarCharBaseID(1, 0, 0, 11, 0, 0, {0}, '')",
               xRay ? "true" : "false"));
    Lua("avatar:AddSkinnedElement(1); avatar:AddSkinnedElement(2)");
    Lua("avatar:SetStaticElement(0, 1, {'HP_right', 'HP_back'}, 0)");
    // Generate comes only after the avatar reports itself ready, which takes frames to happen.
    Await("avatar:IsReady()");
    return *Lua("return avatar:Generate()").As<Handle<GameObject>>();
}

}  // namespace kavrix::test
