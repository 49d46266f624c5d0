/*
 * Exercises the pools behind the Lua global res, which lend career figures, NPCs, low-detail
 * figures and vertex-animated models, and checks what survives a return, a map change or a new
 * manifest. A borrower is known by its id, and the tests tell reuse from a new copy by comparing
 * handles and names. Loading goes on only while it is polled, so the fixture's helpers repeat the
 * question until a model is ready. Career figures outlast a map change, while NPCs are destroyed
 * and built again.
 */
#include "content/content_hooks.h"
#include "content/design/game_data.h"
#include "content/resources/pool_mgr.h"
#include "content/resources/res_mgr.h"
#include "content/resources/scene_mgr_new_ver.h"
#include "engine/animation/animation.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/assets/scene_manager.h"
#include "engine/render/living.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/prefab.h"
#include "presentation/characters/pools/npc_part_obj_data.h"
#include "support/game/character_content.h"
#include "support/near.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

const std::string kPictures = "design/PicDefDataPacket.xml";

// A and B come from bundles and are entered through the switcher, while Empty is loaded directly
// by the scene manager.
const FileSet kMaps{{"bundles/scene/A.scene.json", R"({"objects": []})"},
                    {"bundles/scene/B.scene.json", R"({"objects": []})"},
                    {"app/Scenes/Empty.scene.json", R"({"objects": []})"}};

class ModelPools : public CharacterTest {
protected:
    // A nil result becomes an empty handle, so the tests can also use this to show that nothing
    // was lent.
    Handle<GameObject> ObjectFrom(const std::string& call) {
        return Lua("return res:" + call).As<Handle<GameObject>>();
    }
    int IntFrom(const std::string& call) { return Lua("return res:" + call).ToInt(); }
    // The third argument chooses the model within an NPC: 0 for the body, 1 for the mount, 2 for
    // the weapon.
    Transform& Point(const std::string& arguments) {
        return *Lua("return res:GetCachedHP(" + arguments + ").trans").As<Handle<Transform>>();
    }
    NpcPartObjData& TakeNpc(int picture, int netId) {
        // The slot is stored in a Lua global so that the polling below asks about the same one.
        // Requesting a slot inside the polled expression would ask for another loan on each
        // attempt.
        Lua("pic = " + std::to_string(picture) + "; slot = res:GetFreeNpcModel(pic, " + std::to_string(netId) + ")");
        Await("res:IsNpcModelReady(pic, slot, false)");
        return *Lua("return res:GetNpcModelData(pic, slot)").As<Handle<NpcPartObjData>>();
    }
    void BuildCareer(bool showProgress = false) {
        // LoadCareerSetting reports whether it accepted the list, so the assertion stops a test
        // that calls this while earlier figures still stand. The generator returns true as long as
        // work remains, hence the "not" below.
        Lua("GameDataMgr = {GetAllCareerPicIDs = function() return 11, 100 end}; assert(res:LoadCareerSetting())");
        Await(showProgress ? "not res:GeneratorCareerModel(true)" : "not res:GeneratorCareerModel(false)");
    }
    void SwitchTo(const char* scene) {
        bool done = false;
        switcher.SwitchScene(scene, [&](const Value&, const std::string&, bool) { done = true; });
        // The switch advances only through Update, so the condition itself drives it and then
        // reports whether the callback has come.
        ASSERT_TRUE(RunUntil([&] { return switcher.Update(), done; }));
        RunFrames(5);  // the old map's bundles expire
    }
    // A pooled figure can outlive its assets. Having a renderer is therefore not enough: the mesh
    // and the material must still be living objects too.
    static bool IsDressed(Handle<GameObject> model) {
        const auto skin = model ? model->GetComponent<SkinnedMeshRenderer>() : nullptr;
        return skin && Living(skin->sharedMesh()) && Living(skin->sharedMaterial());
    }

    SceneMgrNewVer switcher;
};

TEST_F(ModelPools, LowDetailFiguresAreLentLowestFirstAndParkedOnReturn) {
    ServeCharacters({{"app/Resources/Prefabs/o_npc21_AnimatedMesh.prefab.json", "{}"}});
    // Id 0 reserves nothing: it gets the same answer twice, and LOD_0 is still free for id 1
    // below.
    EXPECT_EQ(ObjectFrom("GetFreeLod10(0)"), ObjectFrom("GetFreeLod10(0)"));
    std::vector<Handle<GameObject>> figures;
    for (int id = 1; id <= 11; ++id) figures.push_back(ObjectFrom("GetFreeLod10(" + std::to_string(id) + ")"));
    EXPECT_EQ(figures[0]->name(), "LOD_0");
    EXPECT_EQ(figures[10]->name(), "LOD_10");
    EXPECT_EQ(figures[10]->parent(), nullptr);

    // The figure of id 11 is renamed and that of id 4 destroyed while on loan, as scene code might
    // do. Returning them must restore the name and cope with the missing object. Id 99 has
    // borrowed nothing.
    figures[10]->SetName("Bob");
    DestroyImmediate(figures[3]);
    Lua("res:ReleaseLod10(11); res:ReleaseLod10(4); res:ReleaseLod10(99)");
    EXPECT_EQ(figures[10]->name(), "LOD_10");
    EXPECT_THAT(figures[10]->transform().position(), IsAt({0, -1000, 0}));
    // The lowest free place is 3, whose figure was destroyed, so a new one is made under the old
    // name. The next request gets the returned LOD_10.
    EXPECT_EQ(ObjectFrom("GetFreeLod10(20)")->name(), "LOD_3");
    EXPECT_EQ(ObjectFrom("GetFreeLod10(21)"), figures[10]);
}

TEST_F(ModelPools, CareersAreBuiltOneAfterAnotherAndASlowOneIsGivenUp) {
    ServeCharacters({{kPictures, WithRows(kPictures, R"(<picdef id="7" CharBaseID="99"/>)")},
                     {"app/Resources/InitDesigonData/qanda.xml", "<t/>"},
                     {"app/Resources/InitDesigonData/basicstring.xml", R"(<t><string id="19" text="{0}/{1}"/></t>)"}});
    GameData::Instance().LoadBasicDesignDataFromXML();
    std::vector<std::string> bar;
    ContentHooks::Instance().setBarText = [&](const std::string& text, const std::string&) { bar.push_back(text); };
    // The list is read as pairs of career and picture. Three values do not pair up and leave
    // nothing to build. Of the five pairs that follow, the one with the unknown picture 999 drops
    // out, so four count and the first finished one makes 25 percent.
    Lua(R"(GameDataMgr = {GetAllCareerPicIDs = function() return 11, 100, 20 end}
           assert(res:LoadCareerSetting() and not res:GeneratorCareerModel(true) and res:GetGeneratorPercent() == 0)
           GameDataMgr.GetAllCareerPicIDs = function() return 11, 100, 20, 7, 21, 999, 12, 100, 60, 100 end
           assert(res:LoadCareerSetting() and not res:LoadCareerSetting()))");
    Await("res:GeneratorCareerModel(true) and res:GetGeneratorPercent() == 25");
    // Career 20 uses picture 7, whose base 99 has no row, so it cannot finish. After 2.9 seconds
    // it is still being waited for, and 0.2 seconds later the limit has passed and the next one
    // gets its turn.
    RunSeconds(2.9f);
    Lua("assert(res:GeneratorCareerModel(true) and res:CheckNextCareer(false) == 20)");
    RunSeconds(0.2f);
    Await("not res:GeneratorCareerModel(true)");
    // The career that was given up counts as a step as well, otherwise the bar would stop at 3/4.
    EXPECT_THAT(bar, ElementsAre("1/4", "2/4", "3/4", "4/4"));
    EXPECT_TRUE(ResMgr::Instance().CareerBase->transform().Find("CAREER_20_NULL"));
    EXPECT_TRUE(ResMgr::Instance().CareerBase->transform().Find("CAREER_11_100_1_11_4"));
    EXPECT_FALSE(ObjectFrom("GetFreeCareerModel(1, 20)") || ObjectFrom("GetFreeCareerModel(1, 12)"));

    ResMgr::Instance().UnloadAssetAfterChangeMap();
    const auto first = ObjectFrom("GetFreeCareerModel(5, 11)");
    // Asking again with the same id lends a further figure, not the one already held.
    EXPECT_EQ(ObjectFrom("GetFreeCareerModel(5, 11)")->name(), "CAREER_11_1");
    // The copy must use its own skeleton. Bones still pointing into the template would leave the
    // copy stiff while its clip plays.
    EXPECT_EQ(first->GetComponent<SkinnedMeshRenderer>()->bones().at(0), first->transform().Find("hip"));
    EXPECT_TRUE(first->activeInHierarchy() && first->GetComponent<Animation>()->Play("run"));
    Lua("res:ReleaseCareerModel(5, 11)");
    // The release frees the first figure for id 6. The second one, CAREER_11_1, is still out, so
    // id 7 needs a new copy numbered 2.
    EXPECT_EQ(ObjectFrom("GetFreeCareerModel(6, 11)"), first);
    EXPECT_EQ(ObjectFrom("GetFreeCareerModel(7, 11)")->name(), "CAREER_11_2");
}

TEST_F(ModelPools, AFaultyProgressTextDoesNotHoldTheCareersUp) {
    // The text asks for argument 7, while the progress text has only the current step and the
    // total to offer. That is reported once, and the building goes on.
    ServeCharacters({{"app/Resources/InitDesigonData/qanda.xml", "<t/>"},
                     {"app/Resources/InitDesigonData/basicstring.xml", R"(<t><string id="19" text="{7}"/></t>)"}});
    GameData::Instance().LoadBasicDesignDataFromXML();
    BuildCareer(true);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(IsDressed(ObjectFrom("GetFreeCareerModel(1, 11)")));
}

TEST_F(ModelPools, FiguresOutlastSceneSwitchesAndNpcsAreBuiltAnew) {
    ServeCharacters(kMaps);
    SwitchTo("A");
    BuildCareer();
    const auto lent = ObjectFrom("GetFreeCareerModel(1, 11)");
    const auto parked = ObjectFrom("GetFreeCareerModel(2, 11)");
    // One figure stays on loan and one is parked in the pool, so that both states go through the
    // scene switches.
    Lua("res:ReleaseCareerModel(2, 11)");
    const auto oldNpc = TakeNpc(101, 3).gRoot;

    SwitchTo("B");
    // The bundles of map A have expired by now, yet the mesh and the material of both figures must
    // still be alive.
    EXPECT_TRUE(IsDressed(lent) && IsDressed(parked));
    EXPECT_FALSE(oldNpc);
    EXPECT_TRUE(IsDressed(TakeNpc(101, 3).gBody));

    // This bypasses the switcher, so the pool gets no map change notice and has to keep its
    // objects through the plain scene load.
    SceneManager::LoadScene("Empty", LoadSceneMode::Single);
    EXPECT_EQ(ObjectFrom("GetFreeCareerModel(4, 11)"), parked);
    EXPECT_TRUE(IsDressed(ObjectFrom("GetFreeCareerModel(5, 11)")));
    EXPECT_EQ(TakeNpc(100, 6).transform().root().name(), "ModelPool");
}

TEST_F(ModelPools, NothingIsLentWithTheAssetsThatANewManifestDestroyed) {
    ServeCharacters(kMaps);
    BuildCareer();
    TakeNpc(100, 1);
    Lua("res:ReturnNpcModelData(100, 1)");
    PoolMgr& effects = PoolMgr::Instance();
    // Taking an effect and giving it back leaves a filled pool behind, so the count of 0 below
    // shows that the new manifest emptied it.
    effects.ReturnToPool(*effects.GetEffectFromPool("sword", ResMgr::Instance().staticModels().Get(1)), false);

    ReloadManifest();
    EXPECT_EQ(effects.effectPoolsNum(), 0);
    EXPECT_TRUE(IsDressed(TakeNpc(100, 1).gBody));
    BuildCareer();
    const auto figure = ObjectFrom("GetFreeCareerModel(1, 11)");
    EXPECT_TRUE(IsDressed(figure));

    // Assets whose bundles have expired are out of a new manifest's reach, and their figures stay.
    SwitchTo("A");
    SwitchTo("B");
    ReloadManifest();
    EXPECT_TRUE(IsDressed(figure));
    // The figures were kept this time, so there is nothing to build and the list is refused. After
    // the first reload the same call succeeded, inside BuildCareer.
    Lua("assert(not res:LoadCareerSetting())");
}

TEST_F(ModelPools, NpcSlotsAreClonedOnDemandReusedAndEndedByAMapChange) {
    ServeCharacters();
    Lua("res:PreLoadNpcModel(100); res:PreLoadNpcModel(5)");
    // Either answer ends the wait, since a preload that has already finished need not be accepted
    // a second time.
    Await("res:PreLoadNpcModel(100) or res:IsPreLoadNPCModelReady(100)");
    // Picture 5 yields -1 instead of a slot. Slot 1 has no data when it is lent: the first
    // readiness check still fails and the second succeeds, so a caller has to keep asking. Slot 0
    // is ready beforehand, while a slot that was not lent and -1 are not.
    Lua(R"(assert(res:GetFreeNpcModel(5, 1) == -1 and res:GetFreeNpcModel(100, 7) == 1)
           assert(res:GetNpcModelData(100, 1) == nil and res:IsNpcModelReady(100, 0, false))
           assert(not res:IsNpcModelReady(100, 1, false) and res:IsNpcModelReady(100, 1, false))
           assert(not res:IsNpcModelReady(100, 2, false) and not res:IsNpcModelReady(100, -1, false)))");
    NpcPartObjData& npc = TakeNpc(100, 8);
    const Handle<GameObject> root = npc.gRoot;
    EXPECT_EQ(GameObject::Find("/ModelPool/NpcPool/NpcPool_PicID:100/NpcPool_Index:2"), root);
    EXPECT_EQ(npc.gBody->parent(), root.get());

    // The NPC is taken out of the pool's tree and its body is shifted. The return has to undo
    // this, or the next borrower would inherit it.
    root->transform().SetParent(nullptr);
    npc.gBody->transform().SetLocalPosition({3, 3, 3});
    Lua("res:ReturnNpcModelData(100, 2); res:ShowNpcPoolData()");
    EXPECT_THAT(npc.gBody->transform().localPosition(), IsAt({}));
    // The total of 3 takes in slots 0, 1 and 2. Only slot 1 is still on loan, since slot 2 has
    // just come back.
    EXPECT_THAT(Logged(LogType::Warning),
                Contains("ShowNpcPoolData Start\n     ShowNpcPoolData PicID:   100 Used:   1 / Total:   3 \n"
                         "ShowNpcPoolData End Total Pics: 1 TotalObjs: 3"));
    EXPECT_EQ(&TakeNpc(100, 9), &npc);

    ResMgr::Instance().UnloadAssetAfterChangeMap();
    EXPECT_FALSE(root);
    // The search includes the root itself, so two transforms mean that a single child is left
    // below it.
    EXPECT_EQ(ResMgr::Instance().NPCRoot->GetComponentsInChildren<Transform>(true).size(), 2u);
    // Numbering starts again at 1, because the slots of the old map are gone.
    EXPECT_EQ(IntFrom("GetFreeNpcModel(100, 1)"), 1);
}

TEST_F(ModelPools, AnNpcsWeaponChangesPlaceOnItsOwnCloneOnly) {
    ServeCharacters();
    TakeNpc(100, 1);
    NpcPartObjData& npc = TakeNpc(100, 2);
    npc.transform().SetPosition({4, 0, 4});
    EXPECT_THAT(Point("100, 2, 2, 'hp_back'").position(), IsAt(Point("100, 2, 0, 'HP_BACK'").position()));
    Lua("res:CheckNPCStaticModelAttach(100, 2, 0, 5, true)");
    EXPECT_THAT(Point("100, 2, 2, 'HP_right'").position(), IsAt(Point("100, 2, 0, 'HP_right'").position()));
    EXPECT_TRUE(npc.gWeapon1->transform().IsChildOf(npc.gBody->transform()));
    // The first NPC of the same picture still carries its weapon on the back, so the change did
    // not reach the shared template or its other copies.
    EXPECT_TRUE(Point("100, 1, 2, 'HP_right'").IsChildOf(Point("100, 1, 0, 'HP_back'")));

    // Mode 9 must do nothing. With false as the last argument the weapon is placed by its own
    // offset, and its grip is not aligned.
    Lua("res:CheckNPCStaticModelAttach(100, 2, 9, 1, false); res:CheckNPCStaticModelAttach(100, 2, 0, 5, false)");
    EXPECT_THAT(npc.gWeapon1->transform().localPosition(), IsAt({0, -0.5f, 0}));
    Lua("res:SetStaticElementVisiable(100, 2, 0, false); res:SetStaticElementVisiable(100, 2, 2, true)");
    EXPECT_FALSE(npc.gWeapon1->activeSelf());
    // This NPC has no mount, so mode 1 is as empty as the numbers out of range, and resetting the
    // mount must pass without an error.
    Lua(R"(for _, mode in ipairs{-1, 1, 3, 4} do assert(res:GetCachedHP(100, 2, mode, "HP_right") == nil) end
           res:ResetNPCLocalTransform(100, 2, 1))");
}

TEST_F(ModelPools, ARiderSitsOnItsMount) {
    ServeCharacters();
    NpcPartObjData& npc = TakeNpc(101, 1);
    npc.transform().SetPosition({4, 0, 4});
    EXPECT_TRUE(npc.gBody->transform().IsChildOf(Point("101, 1, 1, 'HP_ride'")));
    EXPECT_THAT(Point("101, 1, 0, 'HP_ride'").position(), IsAt({4, 1.4f, 4}));
    // The record keeps the height at which it was taken, 0.8 above the parking level of -1000, and
    // does not follow the rider to its place on the mount.
    EXPECT_THAT(Lua("return res:GetCachedHP(101, 1, 0, 'HP_ride').origPosition").As<Vector3>(), IsAt({0, -999.2f, 0}));

    npc.gHorse->transform().SetLocalPose({1, 1, 1}, {}, {3, 3, 3});
    Lua("res:ResetNPCLocalTransform(101, 1, 1)");
    // Shifting and enlarging the mount would carry the rider along. The reset brings the seat back
    // to 1.4 above the NPC's position.
    EXPECT_THAT(Point("101, 1, 0, 'HP_ride'").position(), IsAt({4, 1.4f, 4}));
}

TEST_F(ModelPools, VertexAnimatedKindsAreLoadedLentAndUnloaded) {
    ServeCharacters();
    // With nothing requested the loader counts as ready. The missing model must not block the
    // wait, and until loading is done no model is lent.
    Lua(R"(assert(res:IsMeshAnimatorReady())
           res:LoadMeshAnimator(1, "sword", "sword"); res:LoadMeshAnimator(1, "nothing", "nothing")
           res:LoadMeshAnimator(2, "horse", "horse")
           assert(res:GetFreeMeshAnimator(5, 1) == nil))");
    Await("res:IsMeshAnimatorReady()");
    const auto first = ObjectFrom("GetFreeMeshAnimator(5, 1)");
    const auto second = ObjectFrom("GetFreeMeshAnimator(5, 2)");
    Lua("res:ReleaseMeshAnimator(5); res:UnloadAssetAfterChangeMap()");
    // The release covers both kinds that id 5 held. A map change leaves the pool alone, so the
    // same objects are found and lent again.
    EXPECT_EQ(GameObject::Find("MeshAnimatorPool/MeshAnimator_2_0"), second);
    EXPECT_EQ(ObjectFrom("GetFreeMeshAnimator(6, 1)"), first);

    Lua("res:UnloadMeshAnimator(1)");
    RunFrames();
    // Unloading a kind also destroys the figure that id 6 holds at this moment, and later requests
    // for it get nothing.
    EXPECT_FALSE(first || ObjectFrom("GetFreeMeshAnimator(6, 1)"));
    Lua("res:ClearAsset()");
    // No frame has run since the clearing, so the object is still there, but its kind can no
    // longer be lent.
    EXPECT_TRUE(second && !ObjectFrom("GetFreeMeshAnimator(6, 2)"));
}

}  // namespace
}  // namespace kavrix::test
