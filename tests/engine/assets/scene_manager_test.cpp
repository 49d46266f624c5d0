/*
 * Loads and unloads scenes, from a start scene on disk and from bundles, and compares the recorded
 * events with what should have happened. The fixture loads the start scene, with its object Entry,
 * before each test. Every event is a plus or minus sign and a scene's name, so their order can be
 * checked as well.
 */
#include "engine/assets/scene_manager.h"

#include "engine/assets/asset_bundle.h"
#include "sample_assets.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;

// Writes a scene with one root object whose LinkUser refers to the given asset. Both strings are
// pasted in unescaped, so they must not contain quotes or backslashes.
std::string SceneOf(const std::string& root, const std::string& reference = "builtin:a.txt") {
    return R"({"objects": [{"name": ")" + root + R"(", "components": [{"type": "Test.LinkUser", "target": ")" +
           reference + R"("}]}]})";
}

class SceneManagerTest : public AssetsTest {
protected:
    SceneManagerTest() {
        AddResources({{"a.txt", "built in"}});
        temp.Write("app/Scenes/Start.scene.json", SceneOf("Entry", "a.txt"));
        EXPECT_TRUE(SceneManager::LoadStartScene());
        // Added after the start scene is loaded, so that its own loading leaves no event.
        SceneManager::sceneLoaded().AddListener([this](auto scene, auto) { events.push_back("+" + scene->name()); });
        SceneManager::sceneUnloaded().AddListener([this](auto name) { events.push_back("-" + name); });
    }

    std::vector<std::string> events;
};

TEST_F(SceneManagerTest, ABundlesSceneIsAddedAndRemovedOverFrames) {
    EXPECT_FALSE(SceneManager::CanLoadScene("Town"));
    const auto bundle = MakeBundle({{"maps/Town.scene.json", SceneOf("Well", "b.txt")}, {"b.txt", "bundled"}});
    EXPECT_THAT(bundle->GetAllScenePaths(), ElementsAre("maps/Town.scene.json"));
    EXPECT_TRUE(SceneManager::CanLoadScene("Town"));

    const auto load = SceneManager::LoadSceneAsync("Town", LoadSceneMode::Additive);
    // The load has begun, so it must still finish, together with the text it refers to, though the
    // bundle is already unloaded.
    bundle->Unload(false);
    EXPECT_FALSE(SceneManager::GetSceneByName("Town"));
    Await(load);
    const auto well = SceneManager::GetSceneByName("Town")->GetRootGameObjects().at(0);
    EXPECT_EQ(well->GetComponent<LinkUser>()->target->name(), "b");
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Start");
    EXPECT_FALSE(SceneManager::CanLoadScene("Town"));

    Await(SceneManager::UnloadSceneAsync("Town"));
    // Unloading a scene that is gone still gives an operation that ends, but no second event.
    Await(SceneManager::UnloadSceneAsync("Town"));
    EXPECT_FALSE(well);
    EXPECT_TRUE(GameObject::Find("Entry"));
    EXPECT_THAT(events, ElementsAre("+Town", "-Town"));
}

TEST_F(SceneManagerTest, ASingleSceneReplacesAllButWhatIsKept) {
    const auto bundle = MakeBundle({{"Town.scene.json", SceneOf("Well")}});
    DontDestroyOnLoad(GameObject::Create("Kept"));
    Lua("Engine.SceneManager.LoadScene('Town')");

    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Town");
    // The kept object outlives its scene without adding one to this count.
    EXPECT_EQ(Scene::All().size(), 1u);
    EXPECT_FALSE(GameObject::Find("Entry"));
    EXPECT_TRUE(GameObject::Find("Kept"));
    EXPECT_THAT(events, ElementsAre("-Start", "+Town"));
}

TEST_F(SceneManagerTest, AMissingOrDamagedSceneChangesNothing) {
    const auto bundle = MakeBundle({{"Dangling.scene.json", SceneOf("Well", "gone.txt")}, {"Odd.scene.json", "[]"}});
    for (const char* name : {"Missing", "Dangling", "Odd"}) {
        for (const auto mode : {LoadSceneMode::Single, LoadSceneMode::Additive}) {
            // Each load logs one error, at once or over frames, hence two for each mode. Even
            // Single must leave the start scene in place when the new one fails.
            EXPECT_FALSE(SceneManager::LoadScene(name, mode));
            EXPECT_THAT(Await(SceneManager::LoadSceneAsync(name, mode))->error(), testing::HasSubstr(name));
            EXPECT_EQ(TakeErrors().size(), 2u);
        }
    }
    EXPECT_EQ(Scene::All().size(), 1u);
    EXPECT_TRUE(GameObject::Find("Entry"));
    EXPECT_THAT(events, testing::IsEmpty());
}

}  // namespace
}  // namespace kavrix::test
