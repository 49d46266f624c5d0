#include "content/content_hooks.h"
#include "content/resources/res_mgr.h"
#include "content/resources/scene_mgr_new_ver.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "support/game/content_test.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::string SceneOf(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

const FileSet kSources{
    {"bundles/scene/A.scene.json", SceneOf(R"({"name": "InA"})")},
    {"bundles/scene/B.scene.json", SceneOf(R"({"name": "InB"})")},
    {"bundles/scene/A_Story01.scene.json", SceneOf("")},
    {"bundles/scene/C.scene.json", SceneOf(R"({"prefab": "props:tree.prefab.json"})")},
    {"bundles/props.bundle/tree.prefab.json", R"({"children": [{"name": "Crown"}]})"},
    {"bundles/scene/hollow.txt", "a bundle without its scene"},
    {"app/Scenes/CreateCharacter.scene.json", SceneOf("")},
    {"app/Scenes/Damaged.scene.json", SceneOf(R"({"components": [{"type": "NoSuchClass"}]})")},
};

class SceneSwitcher : public ContentTest {
protected:
    void SetUp() override { Serve(kSources); }

    bool UpdateUntil(const std::function<bool()>& done) {
        return RunUntil([&] { return switcher.Update(), done(); });
    }
    void UpdateFrames(int count) {
        ASSERT_TRUE(UpdateUntil([&] { return --count == 0; }));
    }
    void BeginSwitch(const char* names) {
        outcome.reset();
        switcher.SwitchScene(names, [this](const Value&, const std::string&, bool isOK) { outcome = isOK; });
    }
    bool FinishSwitch() {
        return UpdateUntil([&] { return outcome.has_value(); }) && *outcome;
    }
    bool Switch(const char* names) { return BeginSwitch(names), FinishSwitch(); }

    cbDynamicSceneFinish Note() {
        return [this](const std::string& name, bool loaded) { notes.push_back((loaded ? "+" : "-") + name); };
    }
    bool UntilNoted(std::size_t count) {
        return UpdateUntil([&] { return notes.size() >= count; });
    }
    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (const Handle<Scene>& scene : Scene::All()) {
            if (!scene->name().empty()) names.push_back(scene->name());
        }
        return names;
    }

    SceneMgrNewVer switcher;
    std::optional<bool> outcome;
    std::vector<std::string> notes;
};

TEST_F(SceneSwitcher, KeepsWhatBothListsNameAndLetsGoOfTheOldMap) {
    std::vector<float> bar;
    ContentHooks::Instance().setBarProgress = [&](float progress) { bar.push_back(progress); };
    ContentHooks::Instance().clearMusicCache = [&] { notes.push_back("music"); };
    const ContentSubscription pools(ContentEvent::MapChanged, [&] { notes.push_back("pools"); });

    ASSERT_TRUE(Switch("A,B"));
    EXPECT_EQ(Scene::Active().name(), "A");
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(bar.front(), 0);
    EXPECT_GE(bar.back(), 0.45f);
    EXPECT_LE(bar.back(), 0.9f);

    const Handle<GameObject> kept = GameObject::Find("InB");
    ASSERT_TRUE(Switch("B,C"));
    EXPECT_THAT(Loaded(), UnorderedElementsAre("B", "C"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::Active().name(), "B");
    EXPECT_THAT(notes, ElementsAre("pools", "music"));

    BeginSwitch("B,C");
    switcher.Update();
    EXPECT_EQ(outcome, true);
}

TEST_F(SceneSwitcher, ScriptsSwitchAndGetTheirOwnValueBack) {
    Lua(R"(ResMgr.Instance._bSkipStory = true
           local mine = {}
           SceneMgrNewVer.instance:SwitchScene("A,A_Story01", function(obj, _, ok) done = obj == mine and ok end, mine))");
    ASSERT_TRUE(UpdateUntil([&] { return Lua("return done").ToBool(); }));
    EXPECT_THAT(Loaded(), ElementsAre("A"));
    EXPECT_EQ(Lua("return SceneMgrNewVer.instance.MainScene.name").text(), "A");

    ResMgr::Instance().bSkipGameScene = true;
    switcher.LoadDynamicSceneByName("B", Note());
    BeginSwitch("B,CreateCharacter");
    ASSERT_TRUE(FinishSwitch());
    EXPECT_THAT(Loaded(), ElementsAre("CreateCharacter"));
}

TEST_F(SceneSwitcher, ASceneWaitsForTheBundlesItRefersTo) {
    host().SetFault("Android/props", Fault::Stall);
    BeginSwitch("C");
    ASSERT_TRUE(UpdateUntil([] { return bundles().mapBundles().at("scene/c").wwwRef->isDone(); }));
    UpdateFrames(5);
    EXPECT_FLOAT_EQ(switcher.LoadProgress(), 0.45f);

    host().SetFault("Android/props", Fault::None);
    ASSERT_TRUE(FinishSwitch());
    EXPECT_TRUE(GameObject::Find("Crown"));
}

TEST_F(SceneSwitcher, ASceneNamedAgainWhileItUnloadsIsLoadedAnew) {
    ASSERT_TRUE(Switch("A"));
    switcher.SwitchScene("B", [](auto&&...) { ADD_FAILURE(); });
    switcher.Update();

    ASSERT_TRUE(Switch("A"));
    EXPECT_THAT(Loaded(), ElementsAre("A"));
    EXPECT_TRUE(GameObject::Find("InA"));
}

TEST_F(SceneSwitcher, AFailedBundleIsLoggedOnceAndTheSwitchWaits) {
    host().SetFault("Android/scene/a", Fault::NotFound);
    BeginSwitch("A,Unknown");
    ASSERT_TRUE(UpdateUntil([] { return !ResMgr::Instance().SceneBundleError("A").empty(); }));
    UpdateFrames(5);

    EXPECT_FALSE(outcome);
    EXPECT_LT(switcher.LoadProgress(), 0.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scene Unknown"), HasSubstr("Fetch "), HasSubstr("scene A")));

    host().SetFault("Android/scene/a", Fault::None);
    ResMgr::Instance().UnloadScene("A");
    RunFrames(2);
    EXPECT_TRUE(Switch("A"));
}

TEST_F(SceneSwitcher, ADamagedSceneEndsItsLoadAsFailed) {
    EXPECT_FALSE(Switch("A,Damaged"));
    EXPECT_EQ(outcome, false);
    ExpectError("NoSuchClass");

    switcher.LoadDynamicSceneByName("Damaged", Note());
    ASSERT_TRUE(UntilNoted(1));
    EXPECT_THAT(notes, ElementsAre("-Damaged"));
    ExpectError("NoSuchClass");
}

TEST_F(SceneSwitcher, DynamicScenesComeAndGoOneByOne) {
    switcher.UnloadDynamicSceneByName("A", Note());
    switcher.LoadDynamicSceneByName("hollow", Note());
    switcher.LoadDynamicSceneByName("A", Note());
    ASSERT_TRUE(UntilNoted(2));
    switcher.LoadDynamicSceneByName("A", Note());
    EXPECT_THAT(notes, ElementsAre("-A", "+A", "+A"));
    EXPECT_THAT(Logged(), Contains("SceneMgrNewVer::CanStreamedLevelBeLoaded fail hollow"));

    ASSERT_TRUE(Switch("B"));
    EXPECT_TRUE(UpdateUntil([] { return Loaded().size() == 1; }));
}

TEST_F(SceneSwitcher, TheLastDynamicRequestHolds) {
    switcher.LoadDynamicSceneByName("A", nullptr);
    switcher.UnloadDynamicSceneByName("A", Note());
    switcher.LoadDynamicSceneByName("B", Note());
    ASSERT_TRUE(UntilNoted(2));
    EXPECT_THAT(Loaded(), ElementsAre("B"));

    const Handle<GameObject> first = GameObject::Find("InB");
    switcher.UnloadDynamicSceneByName("B", nullptr);
    switcher.LoadDynamicSceneByName("B", Note());
    UpdateFrames(5);
    EXPECT_TRUE(first);

    switcher.UnloadDynamicSceneByName("B", nullptr);
    switcher.Update();
    switcher.LoadDynamicSceneByName("B", Note());
    ASSERT_TRUE(UntilNoted(4));
    EXPECT_THAT(notes, ElementsAre("-A", "+B", "+B", "+B"));
    EXPECT_TRUE(GameObject::Find("InB"));
}

TEST_F(SceneSwitcher, ARequestInsideACallbackIsServed) {
    switcher.LoadDynamicSceneByName("A", [&](auto&&...) {
        switcher.LoadDynamicSceneByName("B", [&](auto&&...) { switcher.UnloadDynamicSceneByName("A", Note()); });
    });

    ASSERT_TRUE(UntilNoted(1));
    EXPECT_THAT(Loaded(), ElementsAre("B"));
}

TEST_F(SceneSwitcher, DestroyingUnloadsEverythingForGood) {
    ASSERT_TRUE(Switch("A"));
    switcher.LoadDynamicSceneByName("B", Note());
    ASSERT_TRUE(UntilNoted(1));
    BeginSwitch("A,C");

    switcher.DestroyCurrentScene();
    switcher.LoadDynamicSceneByName("C", Note());
    ASSERT_TRUE(UpdateUntil([] { return Loaded().empty(); }));
    UpdateFrames(10);
    switcher.LoadDynamicSceneByName("CreateCharacter", Note());
    ASSERT_TRUE(UntilNoted(2));
    EXPECT_THAT(Loaded(), ElementsAre("CreateCharacter"));
    EXPECT_FALSE(outcome);
}

TEST_F(SceneSwitcher, RootsLoseTheirCamerasAndJoinTheMapsLayers) {
    LayerMask::Define(8, "LandScape");
    LayerMask::Define(9, "scene");
    GameObject& camera = Spawn(R"({"components": [{"type": "Engine.Camera"}]})");
    GameObject& terrain = GameObject::Create("Terrain");
    GameObject& house =
        Spawn(R"({"children": [{"layer": "UI", "children": [{"layer": "Default", "active": false}]}]})");
    ContentHooks::Instance().isCutSceneRoot = [&](GameObject& root) { return &root == &house; };

    switcher.PostProcessSceneObjects(std::vector<Handle<GameObject>>{camera, nullptr, terrain, house});

    EXPECT_FALSE(camera.activeSelf());
    EXPECT_EQ(terrain.layer(), 8);
    std::vector<int> layers;
    for (const auto& each : house.GetComponentsInChildren<Transform>(true))
        layers.push_back(each->gameObject().layer());
    EXPECT_THAT(layers, ElementsAre(9, 5, 9));
    EXPECT_FALSE(ResMgr::Instance().bClearSequence);
}

TEST_F(SceneSwitcher, DevelopersLoadAndListScenesByHand) {
    ASSERT_TRUE(Switch("A,B"));
    for (const int index : {-1, 0, 2}) switcher.TestUnloadScene(index);
    switcher.ShowCurrentSceneInfo();
    EXPECT_EQ(Logged().back(),
              "CurrentSceneInfo\n\tBaseScene\n\t\tSceneName: A\t\t\t 已載入: False 載入狀態: 卸載中\n"
              "\t\tSceneName: B\t\t\t 已載入: True  載入狀態: 載入中\n\tDynamicScene\n");

    switcher.TestLoadScene(0);
    switcher.Update();
    EXPECT_EQ(Scene::Active().name(), "A");
}

}  // namespace
}  // namespace kavrix::test
