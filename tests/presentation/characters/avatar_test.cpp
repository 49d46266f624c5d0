/*
 * Serves a small set of character content, has Lua commands build figures from it, and checks the
 * engine objects that come out. Most tests follow one path: serve the content, configure the Lua
 * global avatar or ask res, poll until it reports ready, generate, then inspect bones, materials
 * and hard points. Readiness has to be polled, because a build takes up new parts only after that.
 * Tests that expect objects to vanish run frames before they look. The previews are built from
 * prefabs without Lua, and the last test judges rendered pixels.
 */
#include "engine/animation/animation.h"
#include "engine/animation/lod_group.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/shader.h"
#include "engine/scene/prefab.h"
#include "presentation/characters/model_assets.h"
#include "support/game/character_content.h"
#include "support/near.h"
#include "support/screen_test.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Each path does two jobs when a test adds rows: it is the key under which the changed table is
// served, and it tells WithRows which table to extend.
const std::string kCharBases = "design/CharBaseDataPacket.xml";
const std::string kStatics = "design/StaticModelPacket.xml";
const std::string kMaterials = "design/MaterialDataPacket.xml";

class Avatars : public CharacterTest {
protected:
    // The handle is dereferenced at once, so the expression must yield an existing hard point.
    // Where a lookup should find nothing, the tests check the Lua value for nil instead.
    Transform& Point(const std::string& expression) {
        return *Lua("return " + expression + ".trans").As<Handle<Transform>>();
    }
    // The sword has hard points of its own, and it is held correctly when the one with the
    // socket's name coincides with the socket. Comparing world positions and angles keeps the
    // check valid for a hero that has been moved, turned and animated.
    void ExpectSwordOn(const std::string& name) {
        const Transform& socket = Point("avatar:GetCachedHP('" + name + "')");
        const Transform& grip = Point("avatar:GetStaticElementCachedHP(0, '" + name + "')");
        EXPECT_TRUE(grip.IsChildOf(socket));
        EXPECT_THAT(grip.position(), IsAt(socket.position()));
        EXPECT_LT(Quaternion::Angle(grip.rotation(), socket.rotation()), 0.1f);
    }
    // An empty slot is listed as "-", so the names keep their positions and a missing material
    // shows up in the comparison.
    static std::vector<std::string> MaterialNames(const Renderer& renderer) {
        std::vector<std::string> names;
        for (const auto& material : renderer.sharedMaterials()) names.push_back(material ? material->name() : "-");
        return names;
    }
};

TEST_F(Avatars, PartsMergeIntoOneSkinThatTheClipsPose) {
    ServeCharacters();
    GameObject& hero = MakeHero(true);
    EXPECT_EQ(hero.name(), "CharBase1");
    auto& skin = *hero.GetComponent<SkinnedMeshRenderer>();
    // Two parts, each drawn once with its own material and once with the X-ray one, make four
    // submeshes. The plain materials come first, so the order of the list below matters as well.
    EXPECT_EQ(skin.sharedMesh()->subMeshCount(), 4);
    EXPECT_EQ(skin.bones().size(), 28u);
    EXPECT_THAT(MaterialNames(skin), ElementsAre("paint", "paint", "paint_XRay", "paint_XRay"));
    EXPECT_THAT(MaterialNames(*hero.GetComponentInChildren<MeshRenderer>()), ElementsAre("paint", "paint_XRay"));
    EXPECT_THAT(hero.GetComponent<LODGroup>()->GetLODs()[0].renderers, ElementsAre(Handle<Renderer>(skin)));

    Animation& player = *hero.GetComponent<Animation>();
    EXPECT_EQ(player.GetClipCount(), 2);
    player.Play("run");
    // Sample poses the bones at once, without a frame having to run. Without it BakeMesh would
    // take the bones as they stood before the clip.
    player.Sample();
    Mesh posed;
    skin.BakeMesh(posed);
    // A corner of the right foot, which belongs to the second part, swung 40 degrees about the hip.
    const Vector3 foot = Vector3{0.13f, 0.9f, 0} + Quaternion::Euler(40, 0, 0) * Vector3{0.11f, -0.9f, 0.12f};
    // The hip (0.13, 0.9, 0) plus the turned offset gives about (0.24, 0.13, -0.49), while the
    // corner at rest is at (0.24, 0, 0.12). A merged mesh that bound the second part's vertices to
    // the wrong bones would have no vertex there.
    EXPECT_THAT(posed.vertices(), Contains(IsAt(foot)));
}

TEST_F(Avatars, AWeaponMovesBetweenHardPointsAndFollowsTheBones) {
    // The row turns and scales the sword, so the grip matches its socket only if the attachment
    // makes up for the model's own rotation and size.
    ServeCharacters({{kStatics, R"(<table><staticmodel id="1" BundleName="sword" AssetName="sword" MaterialID="1"
                                           rotx="20" rotz="70" scale="2000"/></table>)"}});
    GameObject& hero = MakeHero();
    // The odd capitals are deliberate input: hard points are found whatever the case of the name.
    ExpectSwordOn("hp_RIGHT");
    // Scale in the row counts in thousandths, so 2000 becomes 2.
    EXPECT_THAT(hero.GetComponentInChildren<MeshRenderer>()->transform().lossyScale(), IsAt({2, 2, 2}));
    // The hero is moved, turned and set running before the weapon changes place, so an attachment
    // worked out for the rest pose at the origin would miss the socket.
    hero.transform().SetLocalPose({5, 0, 3}, Quaternion::Euler(0, 70, 0), Vector3::one());
    hero.GetComponent<Animation>()->Play("run");
    RunFrames(5);
    Lua("avatar:CheckStaticModelAttach(1, 1)");
    ExpectSwordOn("HP_back");
    // Nothing is attached by way of 7, and the call must not prevent the following 0 from bringing
    // the sword back to the right hand.
    Lua("avatar:CheckStaticModelAttach(7, 1); avatar:CheckStaticModelAttach(0, 1)");
    ExpectSwordOn("HP_right");
    // origPosition still holds the rest pose, although the hero now stands at (5, 0, 3) and is
    // running.
    EXPECT_THAT(Lua("return avatar:GetCachedHP('HP_right').origPosition").As<Vector3>(), IsAt({0.33f, 0.85f, 0}));
    // The "or" passes on the second lookup when the first finds nothing, so the result is nil only
    // if both come up empty: a name that is no hard point, and an element that was not set.
    EXPECT_TRUE(Lua("return avatar:GetCachedHP('ROOT') or avatar:GetStaticElementCachedHP(1, 'HP_back')").IsNil());

    Transform& sword = hero.GetComponentInChildren<MeshRenderer>()->transform();
    Lua("avatar:UpdateStaticRotate(0, 10, -5, 0); avatar:SetStaticElementVisiable(0, false)");
    EXPECT_NEAR(sword.localEulerAngles().x, 10, 0.01);
    // The -5 passed for this axis leaves it at 0, while the 10 above arrives unchanged. DeltaAngle
    // is used because an angle just below zero may read as nearly 360.
    EXPECT_NEAR(Mathf::DeltaAngle(sword.localEulerAngles().y, 0), 0, 0.01);
    EXPECT_FALSE(sword.gameObject().activeSelf());
}

TEST_F(Avatars, ARebuildKeepsTheObjectAndItsClipAndFreesWhatItReplaces) {
    ServeCharacters();
    GameObject& hero = MakeHero(true);
    auto& skin = *hero.GetComponent<SkinnedMeshRenderer>();
    hero.GetComponent<Animation>()->Play("run");
    // Weak pointers watch the mesh and the material without keeping them alive. A shared pointer
    // here would make the check for their release fail.
    const std::weak_ptr<Mesh> mesh = skin.sharedMesh();
    const std::weak_ptr<Material> xRay = skin.sharedMaterials().back();
    const Handle<MeshRenderer> sword = hero.GetComponentInChildren<MeshRenderer>();
    // Generate alone changes nothing, since no IsReady call has come before it.
    Lua("avatar:Generate()");
    EXPECT_EQ(skin.sharedMesh(), mesh.lock()) << "nothing was polled";

    // These commands only describe the next figure. The visible one stays as it is until the new
    // parts are ready and Generate is called.
    Lua("avatar:ResetSkinnedElement(); avatar:AddSkinnedElement(2); avatar:ResetStaticElement()");
    Lua("avatar:SetStaticElement(1, 1, {'HP_back'}, 0.5)");
    Await("avatar:IsReady()");
    // The rebuilt avatar is the same object, so references held elsewhere, the component in skin
    // and the running clip stay valid.
    EXPECT_EQ(Lua("return avatar:Generate()").As<Handle<GameObject>>(), &hero);
    RunFrames();
    EXPECT_TRUE(mesh.expired() && xRay.expired() && !sword);
    // A single part needs no merging, and the renderer then shares the cached mesh of that part
    // instead of owning a copy.
    EXPECT_EQ(skin.sharedMesh(), ModelAssets::Instance().GetSkinPart(2, "").mesh);
    EXPECT_THAT(MaterialNames(skin), ElementsAre("paint", "paint_XRay"));
    EXPECT_EQ(Lua("return avatar:GetWeaponMode()").ToInt(), 2);
    // The sword now hangs on the back, and its former socket must be empty, not merely hidden.
    EXPECT_EQ(Point("avatar:GetCachedHP('HP_right')").childCount(), 0);
    EXPECT_TRUE(hero.GetComponent<Animation>()->IsPlaying("run"));
}

TEST_F(Avatars, DestroyingLeavesNothingBehindAndAllowsAnotherConfiguration) {
    ServeCharacters();
    // Inactive objects are counted too, so a leftover that was only switched off is noticed.
    const auto count = [] { return FindObjectsOfType<Transform>(true).size(); };
    const auto before = count();
    MakeHero();
    // No hard point has this name, so the second weapon finds no socket. It still has to disappear
    // with the avatar.
    Lua("avatar:SetStaticElement(1, 1, {'HP_nowhere'}, 1); avatar:Generate()");
    // A new base is ignored while the avatar is configured: charBaseID still reads 1 below. Only
    // after V_Destroy does the next call take effect.
    Lua("avatar:SetAvatarCharBaseID(2, 0, 0, 0, 0, 0, false, ''); avatar:V_Destroy()");
    RunFrames();
    EXPECT_EQ(count(), before);
    EXPECT_TRUE(Lua("return avatar.charBaseID == 1 and not avatar:IsReady() and not avatar:Generate()").ToBool());

    Lua("avatar:SetAvatarCharBaseID(1, 0, 0, 11, 12, 0, false, '')");
    Await("avatar:IsReady()");
    const auto hero = Lua("return avatar:Generate()").As<Handle<GameObject>>();
    // The clip is looked up under the name that scripts play, but its own name shows that the
    // configuration with 11 and 12 put another clip in its place.
    EXPECT_EQ(hero->GetComponent<Animation>()->GetClip("run")->name(), "sprint");
    ExpectSwordOn("HP_right");
}

TEST_F(Avatars, FaultyContentIsReportedOrPassedOver) {
    // The changed bone list names one bone twice, and the added rows point at a prefab without any
    // components.
    ServeCharacters({{"bundles/avatar/odd.bundle/bare.prefab.json", "{}"},
                     {"bundles/avatar/human.bundle/legs_bonenames.asset.json",
                      R"({"type": "StringHolder", "content": ["hip", "tail", "hip"]})"},
                     {kCharBases, WithRows(kCharBases, R"(<charbase id="3" BundleName="odd" AssetName="bare"/>)")},
                     {kStatics, WithRows(kStatics, R"(<staticmodel id="2" BundleName="odd" AssetName="bare"/>)")}});
    EXPECT_EQ(MakeHero().GetComponent<SkinnedMeshRenderer>()->bones().size(), 9u);

    Lua("odd = ChaAvatar.New(); odd:SetAvatarCharBaseID(3, 0, 0, 0, 0, 0, false, ''); odd:AddSkinnedElement(1)");
    // The weapon uses the bare prefab too, so its copy would also be called "bare(Clone)" and be
    // caught by the search below.
    Lua("odd:SetStaticElement(0, 2, nil, 1)");
    Await("odd:IsReady()");
    Lua("odd:Generate()");
    ExpectError("CharBase3 BundleName: odd AssetsName: bare Has No Animation Component");
    EXPECT_FALSE(GameObject::Find("bare(Clone)"));

    Lua("lost = ChaAvatar.New(); lost:SetAvatarCharBaseID(99, 0, 0, 0, 0, 0, false, '')");
    EXPECT_EQ(Lua("return lost:Generate().name").text(), "CharBase_NULL_99");
}

TEST_F(Avatars, RowsPlaceModelsAndPrepareMaterials) {
    ServeCharacters(
        {{"bundles/avatar/human.bundle/paint_ui.mat.json", R"({"shader": "Kavrix/Unlit", "queue": 3000})"},
         {kMaterials, WithRows(kMaterials, R"(<material id="2" BundleName="human" AssetName="paint" shader="2"/>
                                                          <material id="3" BundleName="human" AssetName="paint" shader="1"/>)")},
         {kCharBases, WithRows(kCharBases, R"(<charbase id="3" PosY="1000" RotY="90" Scale="2000"/>)")}});
    // Because "and" stops at the first false, the three materials are asked for one after another
    // until all are ready.
    Await("res:IsMaterialReady(1) and res:IsMaterialReady(2) and res:IsMaterialReady(3)");
    // Row 3 finds the "_ui" file and keeps its shader, but the queue becomes 2000 despite the 3000
    // in the file. Row 2 hands out a new material on each call, with a random seed from 0.5 to 1.
    // Row 1 is shared, and an unknown suffix falls back to it.
    Lua(R"(local variant = res:GetMaterial(3, "_ui")
           assert(variant.name == "paint_ui" and variant.shader.name == "Kavrix/Unlit" and variant.renderQueue == 2000)
           local seeded = res:GetMaterial(2, "")
           assert(seeded ~= res:GetMaterial(2, "") and seeded:GetFloat("_switch") == 1)
           assert(seeded:GetFloat("_Random_Seed") >= 0.5 and seeded:GetFloat("_Random_Seed") <= 1)
           local toon = res:GetMaterial(1, "_missing")
           assert(toon == res:GetMaterial(1, nil) and toon.shader.name == "VQ/Toon Outline")
           assert(res:GetMaterial(9, "") == nil and res.GrayscaleMaterial == nil))");
    ExpectError("error mat :");

    const Transform& placed = GameObject::Create("Placed").transform();
    Lua("ResMgr.GlobatWorldScale = 1.5; res:ResetLocalTransform(3, Engine.GameObject.Find('Placed'))");
    // Forward (0, 0, 1) is scaled by 2 from the row and 1.5 from the world scale, turned 90
    // degrees to (3, 0, 0) and lifted by 1000 thousandths. The world scale leaves the offset
    // alone, otherwise y would be 1.5.
    EXPECT_THAT(placed.TransformPoint(Vector3::forward()), IsAt({3, 1, 0}));
}

TEST_F(Avatars, ThePreviewsBuildARiderWithWeaponsFromASceneAlone) {
    FileSet files;
    for (const auto& [path, text] : CharacterSources()) {
        // Only the file name is kept, because the previews refer to their models by bare name. Two
        // files of the same name would overwrite each other.
        if (path.starts_with("bundles/")) files[path.substr(path.rfind('/') + 1)] = text;
    }
    const std::string preview = R"({"components": [{"type": "KIND",
        "_BodyData": {"_CharBaseModel": "human.prefab.json", "_CareerBase": "moves.asset.json", "_PartDatas": [
            {"_Model": "body.gltf", "_BoneNames": "body_bonenames.asset.json"},
            {"_Model": "legs.gltf", "_BoneNames": "legs_bonenames.asset.json", "_Material": "paint.mat.json"}]},
        "_StaticModels": [{"_Model": "sword.gltf", "_AttachBone": "HP_right"}, {}],
        "_MountData": {"_CharBaseModel": "horse.gltf"}, "_WingData": {"_CharBaseModel": "sword.gltf"}}]})";
    // Both kinds get identical data, so every difference checked below comes from the component
    // itself.
    for (const char* kind : {"PreviewModelData", "TAPreviewModelData"}) {
        files[kind + std::string(".prefab.json")] = Replace(preview, "KIND", kind);
    }
    AddResources(files);
    const Transform& plain = Instantiate(*Resources::Load<Prefab>("PreviewModelData")).transform();
    const Transform& artists = Instantiate(*Resources::Load<Prefab>("TAPreviewModelData")).transform();
    RunFrames();

    // Without "HP_man" and "HP_horse" the pivots meet.
    const Transform& body = *plain.Find("ROOT/MOUNT/HPOBJ_MOUNT/BODY");
    // Both parts are drawn, but only the legs name a material, which is why two submeshes go with
    // a single entry.
    EXPECT_EQ(body.GetComponent<SkinnedMeshRenderer>()->sharedMesh()->subMeshCount(), 2);
    EXPECT_THAT(MaterialNames(*body.GetComponent<SkinnedMeshRenderer>()), ElementsAre("paint"));
    EXPECT_TRUE(body.GetComponent<Animation>()->GetClip("run"));
    const Transform& hand = *body.Find("hip/chest/arm_r/HP_right");
    EXPECT_THAT(hand.Find("HPOBJ_HAND1/HAND1/HP_right")->position(), IsAt(hand.position()));

    const Transform& rider = *artists.Find("ROOT/MOUNT/back/HP_ride/HPOBJ_MOUNT/BODY");
    EXPECT_THAT(rider.Find("hip/HP_ride")->position(), IsAt({0, 1.4f, 0}));
    // Both previews name the same clips, yet only the plain one adds them to the figure.
    EXPECT_FALSE(rider.GetComponent<Animation>()->GetClip("run"));
    EXPECT_TRUE(rider.Find("hip/chest/arm_r/HP_right/HPOBJ_HAND1/HAND1/HP_right_FinishAttach"));
    EXPECT_TRUE(rider.Find("hip/chest/HP_back/HPOBJ_WING/WING"));
}

using CharactersOnScreen = WithScreen<CharacterTest>;

TEST_F(CharactersOnScreen, HaveAnOutlineAndGlowOnlyWhereSceneryHidesThem) {
    OpenScreen(960, 540);
    ServeCharacters();
    auto& camera = GameObject::Create().AddComponent<Camera>();
    camera.SetBackgroundColor({0.6f, 0.8f, 1, 1});
    // Turned by 180 degrees, the camera looks from z = 4 towards the figures at z = 0, so anything
    // placed between the two hides them.
    camera.transform().SetLocalPose({0, 2, 4}, Quaternion::Euler(12, 180, 0), Vector3::one());
    GameObject::Create().AddComponent<Light>().transform().SetEulerAngles({40, 150, 0});
    GameObject& hero = MakeHero(true);
    hero.transform().SetEulerAngles({0, -35, 0});
    hero.GetComponent<Animation>()->Play("run");
    for (const auto& [picture, x] : {std::pair{"100", 2.f}, {"101", -2.f}}) {
        Await(Replace("res:IsNpcModelReady(PIC, res:GetFreeNpcModel(PIC, 0), false)", "PIC", picture));
        const auto npc =
            Lua(Replace("return res:GetNpcModelData(PIC, 1).gRoot", "PIC", picture)).As<Handle<GameObject>>();
        npc->transform().SetPosition({x, 0, 0});
        npc->transform().SetEulerAngles({0, x > 0 ? 150.f : -50.f, 0});
    }
    // Sampling goes through the camera's projection, so the points are given in the world and stay
    // right if the view is changed. A point must lie inside the picture.
    const auto colorAt = [&](const Picture& picture, Vector3 point) {
        const Vector3 pixel = camera.WorldToScreenPoint(point);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    const Picture open = Shoot("characters");
    EXPECT_GT(open.Count(IsColor({0.2627f, 0.2431f, 0.2196f, 1})), 1000);
    EXPECT_GT(colorAt(open, {0, 1.2f, 0}).r, 150);
    EXPECT_LT(colorAt(open, {0, 1.2f, 0}).b, 40);

    GameObject& wall = GameObject::Create();
    // The wall covers x from -0.8 to 0.8 and y up to 1.6. The line from the camera at (0, 2, 4) to
    // (0, 1.2, 0) passes z = 1.5 at a height of 1.5, so the chest is just hidden.
    wall.transform().SetLocalPose({0, 0.8f, 1.5f}, {}, {1.6f, 1.6f, 0.1f});
    wall.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMesh(PrimitiveType::Cube));
    wall.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Create(Shader::kUnlit));
    // An unlit black wall adds no colour of its own, so any blue seen on it must come from the
    // glow.
    wall.GetComponent<MeshRenderer>()->sharedMaterial()->SetColor(Color::black());
    const Picture hidden = Shoot("characters-x-ray");
    EXPECT_GT(colorAt(hidden, {0, 1.2f, 0}).b, 50);
    // This point is behind the wall as well, with x about 0.56 where the line crosses it, but
    // beside the body. It must stay black, or the glow would be spilling over the outline.
    EXPECT_THAT(colorAt(hidden, {0.9f, 1.1f, 0}), IsColor(Color::black()));
}

}  // namespace
}  // namespace kavrix::test
