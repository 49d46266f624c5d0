/*
 * Checks when a SingletonBase component comes into being: on first access, again after its
 * destruction, and by adopting one that a scene already holds. The last test reaches for it from a
 * quit callback.
 */
#include "core/game_runtime.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

struct Postman : SingletonBase<Postman> {};

struct Latecomer : Behaviour {
    void OnApplicationQuit() override { Postman::Touch(); }
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, IsMadeOnceAndAgainAfterItsDestruction) {
    const Handle<Postman> first = Postman::Instance();
    EXPECT_EQ(first, &Postman::Instance());
    EXPECT_EQ(first->name(), "Postman");
    DestroyImmediate(first->gameObject());
    EXPECT_TRUE(Postman::Instance().alive());
    // A count of one shows that the access above made a single replacement.
    EXPECT_EQ(FindObjectsOfType<Postman>().size(), 1);
}

TEST_F(SingletonTest, ComponentOfASceneIsAdoptedAndOutlastsIt) {
    const Handle<Postman> placed = GameObject::Create("Services").AddComponent<Postman>();
    Postman::Touch();
    Scene::Active().Unload();
    EXPECT_EQ(placed, &Postman::Instance());
}

TEST_F(SingletonTest, CreationWhileQuittingIsLogged) {
    GameRuntime::Touch();
    GameObject::Create().AddComponent<Latecomer>();
    // The restart quits the running engine, so Latecomer asks for Postman during shutdown.
    RestartEngine();
    EXPECT_THAT(Logged(), testing::Contains("You should not accessPostmanwhen game shutting down"));
    EXPECT_FALSE(GameRuntime::IsShuttingDown());
}

}  // namespace
}  // namespace kavrix::test
