#include "content/resources/res_mgr.h"

#include "content/resources/asset_operations.h"
#include "content/resources/cache_manager.h"
#include "content/resources/resource_unloader.h"
#include "engine/assets/text_asset.h"
#include "engine/base/bitmap.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"
#include "support/game/content_test.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Optional;

const std::string kMaterial = R"({"shader": "Kavrix/Unlit"})";

std::string Png(int side) { return std::string(AsText(Bitmap(side, side).EncodePng())); }

class ResourceManager : public ContentTest {
protected:
    static ResMgr& resources() { return ResMgr::Instance(); }

    bool ReadScriptList() {
        resources().LuaBundleOP = Fetch("unload")->bundleOP();
        return resources().LoadLuaScript() && resources().ProcessFileList();
    }
};

TEST_F(ResourceManager, ReadyTurnsTrueOnePollAfterTheGetAnswers) {
    Serve({{"bundles/fx/fx_fire.bundle/fire_hit_01.prefab.json", "{}"},
           {"bundles/fx/fx_aura.bundle/aura.prefab.json", "{}"},
           {"bundles/fx/fx__x.bundle/_x.prefab.json", "{}"}});
    for (const char* effect : {"fire_hit_01", "aura", "_x"}) {
        EXPECT_EQ(resources().GetEffect(effect), nullptr);
        ASSERT_TRUE(RunUntil([&] {
            EXPECT_FALSE(resources().IsEffectReady(effect));
            return resources().GetEffect(effect) != nullptr;
        })) << effect;
        EXPECT_TRUE(resources().IsEffectReady(effect));
    }
    EXPECT_EQ(Lua("return ResMgr.Instance:IsEffectReady('aura') and ResMgr.Instance:GetEffect('aura').name").text(),
              "aura");
}

TEST_F(ResourceManager, AModelWaitsForItsRowAndItsMaterial) {
    Serve(
        {{"design/SkinModelDataPacket.xml", R"(<t><skinmodel id="1" AssetName="coat" BundleName="Parts" MaterialID="5"/>
                                                 <skinmodel id="2" AssetName="hat" BundleName="parts"/></t>)"},
         {"design/MaterialDataPacket.xml", R"(<t><material id="5" AssetName="wool" BundleName="wool"/></t>)"},
         {"bundles/avatar/parts.bundle/coat.prefab.json", "{}"},
         {"bundles/avatar/parts.bundle/hat.prefab.json", "{}"},
         {"bundles/avatar/parts.bundle/coat_bonenames.asset.json", R"({"type": "StringHolder", "content": ["hip"]})"},
         {"bundles/avatar/wool.mat.json", kMaterial}});
    EXPECT_FALSE(resources().IsSkinnedModelReady(1));
    EXPECT_EQ(resources().skinnedModels().Find(1), nullptr);
    LoadDesignTables();

    ASSERT_TRUE(RunUntil([] { return resources().IsSkinnedModelReady(2); }));
    EXPECT_EQ(host().RequestCount("Android/avatar/wool"), 0);
    ASSERT_TRUE(RunUntil([] { return resources().IsSkinnedModelReady(1); }));
    EXPECT_NE(resources().materials().Get(5), nullptr);

    ASSERT_TRUE(RunUntil(
        [] { return resources().IsSkinnedModelBoneNameReady(1) && resources().IsSkinnedModelBoneNameReady(2); }));
    EXPECT_THAT(resources().GetSkinnedModelBoneName(1), Optional(ElementsAre("hip")));
    EXPECT_EQ(resources().GetSkinnedModelBoneName(2), std::nullopt);
}

TEST_F(ResourceManager, ABuiltInResourceIsPreferredToTheBundle) {
    Serve({{"app/Resources/Notes/a.txt", "built in"},
           {"bundles/notes.bundle/a.txt", "packed"},
           {"bundles/notes.bundle/b.txt", "packed"}});
    AssetCache<std::string, TextAsset> notes{CacheGroup::Manifest};
    const auto load = [&](const std::string& name) {
        const auto locate = [&] {
            return AssetAddress{.bundle = "notes", .AssetName = name, .builtInPath = "Notes/" + name};
        };
        EXPECT_TRUE(RunUntil([&] { return notes.IsReady(name, locate) || notes.Find(name)->isFail(); }));
        return notes.Get(name) ? notes.Get(name)->text() : "failed";
    };

    EXPECT_EQ(load("a"), "built in");
    EXPECT_EQ(host().RequestCount("Android/notes"), 0);
    EXPECT_EQ(load("b"), "packed");
    EXPECT_EQ(load("c"), "failed");
}

TEST_F(ResourceManager, AMapChangeDropsItsOwnAssetsAndANewManifestAll) {
    Serve({{"bundles/decal/scorch.mat.json", kMaterial},
           {"bundles/prefabs/icons/star.png", Png(2)},
           {"bundles/uifx.bundle/glow.prefab.json", "{}"}});
    resources().UIParticleOP = Fetch("uifx")->bundleOP();
    ASSERT_TRUE(
        RunUntil([] { return resources().IsDecalReady("scorch") && resources().IsUISpriteReady("icons", "star"); }));

    resources().UnloadAssetAfterChangeMap();
    RunFrames(2);
    EXPECT_EQ(resources().GetDecal("scorch"), nullptr);
    EXPECT_EQ(bundles().mapBundles().at("decal/scorch").wwwRef, nullptr);
    EXPECT_NE(resources().GetUISprite("another folder", "star"), nullptr);
    EXPECT_NE(resources().GetUIParticle("glow"), nullptr);

    ReloadManifest();
    EXPECT_EQ(resources().GetUISprite("icons", "star"), nullptr);
    EXPECT_FALSE(resources().IsUIFXReady("glow"));
    EXPECT_EQ(resources().GetUIPrefab("glow"), nullptr);
}

TEST_F(ResourceManager, ScriptsFromTheHostAreRequiredByName) {
    Serve({{"scripts/Main.lua", "return require('Game.Greeting') .. require('Logic/Name')"},
           {"scripts/Game/Greeting.lua", "return '你好, '"},
           {"scripts/Logic/Name.lua", "return 'world'"},
           {"scripts/LogicLater.lua", ""}});
    EXPECT_FALSE(resources().LoadLuaScript());
    ASSERT_TRUE(ReadScriptList());
    ASSERT_TRUE(resources().ProcessFileList());
    const auto progress = [] {
        int loaded = 0, all = 0;
        const bool finished = resources().IsLoadLuaFinish(loaded, all);
        return std::tuple(loaded, all, finished);
    };
    EXPECT_EQ(progress(), std::tuple(1, 4, false));

    EXPECT_EQ(Lua("return require('Main')").text(), "你好, world");
    EXPECT_EQ(resources().GetLuaScript("Logic.Name.lua"), "return 'world'");
    EXPECT_NE(LuaError("require('Missing')"), "");
    resources().ShowLuaFileList();
    EXPECT_EQ(Logged().back(), "LogicLater.lua");
    EXPECT_EQ(resources().GetLuaScript("LogicLater.lua"), "");
    EXPECT_EQ(progress(), std::tuple(4, 4, true));
}

TEST_F(ResourceManager, TooFewKeyBytesAreAnError) {
    // The keys are {0}, {5} and {9}; the names are "a" and "b".
    Serve({{"bundles/lua.bundle/filelist.asset.json", R"({"type": "LuaFileListHolder", "files": [
                {"data1": "lost", "data2": "BQ==", "data3": "Yg=="}, {"data1": "x", "data2": "AA==", "data3": "YQ=="}]})"},
           {"bundles/lua.bundle/x.asset.json", R"({"type": "LuaScriptHolder", "data1": "CQ==", "data2": "YQ=="})"}});
    resources().LuaBundleOP = Fetch("lua")->bundleOP();
    ASSERT_TRUE(resources().LoadLuaScript());

    EXPECT_FALSE(resources().ProcessFileList());
    ExpectError("Too few key bytes for the script lost");
    EXPECT_EQ(resources().GetLuaScript("a"), std::nullopt);
    ExpectError("Too few key bytes for the script a");
}

TEST_F(ResourceManager, IconsReachAScriptsCallback) {
    Serve({{"app/Resources/NotInBundle/item_icon_default.png", Png(1)},
           {"bundles/itemicon.bundle/item_1001.png", Png(2)},
           {"bundles/itemicon.bundle/skill_5.png", Png(4)}});
    Lua(R"(seen = ""
           local function note(icon) seen = seen .. (icon and icon.width or "-") end
           ResMgr.Instance:GetIcon(1001, 0, note)
           ResMgr.Instance:GetIcon(5, 10, note)
           last = ResMgr.Instance:GetIcon(6, 10, note)
           assert(ResMgr.Instance:GetIcon(5, 3, note).isDone)
           ResMgr.Instance:GetSpritebyPath("no such bundle", note)
           collectgarbage())");
    EXPECT_EQ(Lua("return seen").text(), "1-");

    ASSERT_TRUE(RunUntil([&] { return Lua("return #seen == 5").ToBool(); }));
    EXPECT_THAT(Lua("return seen:sub(3)").text(), testing::UnorderedElementsAre('2', '4', '-'));
    EXPECT_TRUE(Lua("return last.isDone and last.error == '' and last.values == nil").ToBool());
}

TEST_F(ResourceManager, APictureLoadFinishesWhateverFails) {
    Serve({{"bundles/dysprite.bundle/frame.png", Png(2)}, {"bundles/itemicon.bundle/item_1.png", Png(2)}});
    Lua("load = ResMgr.Instance:GetSpritebyPath('frame', function() error('oops') end)");
    ASSERT_TRUE(RunUntil([&] { return Lua("return load.isDone").ToBool(); }));
    ExpectError("oops");
    EXPECT_EQ(Lua("return load.values.name").text(), "frame");
    EXPECT_EQ(bundles().mapBundles().at("dysprite").wwwRef->refCount(), 1);

    host().SetFault("Android/itemicon", Fault::NotFound);
    const auto icon = resources().GetIcon(1, 0, [](auto texture) { EXPECT_EQ(texture, nullptr); });
    ASSERT_TRUE(RunUntil([&] { return icon->isDone(); }));
    ExpectError(icon->error());
    EXPECT_NE(icon->error(), "");
}

TEST_F(ResourceManager, ListsOfAssetsKeepTheirOrder) {
    Serve({{"app/Resources/a.txt", ""},
           {"app/Resources/b.txt", ""},
           {"bundles/list.bundle/a.txt", ""},
           {"bundles/list.bundle/b.txt", ""}});
    const ClassInfo* text = &ClassOf<TextAsset>();
    const std::vector<TypedName> wanted{{"b", text}, {"missing", text}, {"a", text}};
    ObjectAsyncOp packed(wanted);
    packed.SetRequest(bundles().LoadAssetBundle("list", [&](auto handle) { packed.Callback(handle); }));
    ObjectResourceOp builtIn(wanted);

    EXPECT_FALSE(packed.values() || builtIn.values());
    ASSERT_TRUE(RunUntil([&] { return packed.isDone() && builtIn.isDone(); }));
    const auto named = [](const char* name) { return testing::Pointee(testing::Property(&Asset::name, name)); };
    EXPECT_THAT(packed.values(), Optional(ElementsAre(named("b"), nullptr, named("a"))));
    EXPECT_THAT(builtIn.values(), Optional(ElementsAre(named("b"), nullptr, named("a"))));
}

TEST_F(ResourceManager, InitMakesThePoolRootsOnce) {
    AddResources({{"Prefabs/o_npc21_AnimatedMesh.prefab.json", "{}"}});
    Lua("ResMgr.Instance:Init() ResMgr.Instance:Init()");

    EXPECT_EQ(resources().ModelRoot->transform().childCount(), 4);
    EXPECT_EQ(resources().LodRoot->transform().childCount(), 10);
    EXPECT_EQ(GameObject::Find("ModelPool/LodPool/LOD_9")->transform().position().y, -1000);
    EXPECT_FALSE(resources().NPCBase->activeSelf());
    EXPECT_EQ(resources().ShadowPrefab, nullptr);
}

TEST_F(ResourceManager, ShadersAreCachedOneAFrameByFiveJobsAtTheMost) {
    Spawn(R"({"components": [{"type": "CacheManager", "_shaders": [""]}]})");
    RunFrames(1);
    CacheManager& cache = *CacheManager::Instance();
    EXPECT_EQ(cache.CacheShaders(), nullptr);

    const auto job = cache.CacheShaders({"Kavrix/Unlit", "Missing", "Kavrix/Lit"});
    std::vector<std::shared_ptr<IVQAsyncOperation>> others;
    while (others.size() < 5) others.push_back(cache.CacheShaders({"Kavrix/Unlit"}));
    RunFrames(1);
    EXPECT_FLOAT_EQ(job->progress(), 1 / 3.f);
    EXPECT_TRUE(others[3]->isDone());
    EXPECT_FALSE(others[4]->isDone());
    RunFrames(1);
    EXPECT_TRUE(job->isDone());
    EXPECT_THAT(Logged(LogType::Warning), Contains("Cache Shader not found:Missing"));
}

TEST_F(ResourceManager, TheUnloadBeatRestsWhileIdle) {
    ResourceUnloader::Start();
    const float due = ResourceUnloader::dueTime();
    clock->Advance(11);
    ResourceUnloader::SetIdle(true);
    ResourceUnloader::Update();
    EXPECT_EQ(ResourceUnloader::dueTime(), due);
    ResourceUnloader::SetIdle(false);
    ResourceUnloader::Update();
    EXPECT_FLOAT_EQ(ResourceUnloader::dueTime(), due + 11);
}

}  // namespace
}  // namespace kavrix::test
