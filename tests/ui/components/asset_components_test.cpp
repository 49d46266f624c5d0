/*
 * Opens a Lua window with one child whose components load a sprite, an effect or a prefab, and
 * follows how often their callback runs and what hangs below the child. Loading takes frames or
 * seconds, so the tests move time on between a request and its check. Shared state lives in Lua
 * globals: a counter, an optional extra function, and the child itself.
 */
#include "content/resources/res_mgr.h"
#include "engine/base/bitmap.h"
#include "engine/canvas/image.h"
#include "engine/render/mesh_renderer.h"
#include "support/game/ui_test.h"

namespace kavrix::test {
namespace {

class AssetComponents : public UiTest {
protected:
    AssetComponents() {
        const Bytes star = Bitmap(4, 4).EncodePng();
        // Spark has a scale of 3 of its own, which lets a test see that an instance is set to 1.
        Serve(
            {{"bundles/uifx.bundle/Spark.prefab.json", R"({"name": "Spark", "transform": {"localScale": [3, 3, 3]}})"},
             {"bundles/uifx.bundle/Glow.prefab.json", R"({"name": "Glow"})"},
             {"bundles/prefabs/icons/star.png", std::string(star.begin(), star.end())}});
    }

    // A Lua window whose child "It" has these components. Its function "Done" counts in the global `done`.
    GameObject& OpenWith(const std::string& components, bool active = true) {
        DefineLuaWindow(10, "Bag", LayoutJson("", R"({"name": "It", "rect": {}, "components": [)" + components + "]}"));
        // A test may define `also` later to act from inside the callback; it is looked up at the
        // time of the call.
        Lua("done = 0; function Bag:Done() done = done + 1; if also then also(self) end end");
        GameObject& it = *layer().CreateWndForm(10)->Find("It");
        it.SetActive(active);
        Lua("it = Bag.last.c:Find('It')");
        return it;
    }
    int Done() { return Lua("return done").ToInt(); }
};

TEST_F(AssetComponents, ASpriteArrivesHoweverLateItIsShownAndHowOftenItIsAskedFor) {
    GameObject& it = OpenWith(R"({"type": "ZVK_Image"},
        {"type": "WndSprite", "sBundlePath": "icons", "sAssetName": "star", "sLuaCallbackName": "Done"})",
                              false);
    // Longer than the wait after which a load is given up, as the end of this test shows. Time
    // spent hidden must not count towards it.
    RunSeconds(11);
    it.SetActive(true);
    RunFrames();
    EXPECT_EQ(Done(), 0);
    ASSERT_TRUE(RunUntil([&] { return Done() == 1; }, 0.001f));
    EXPECT_TRUE(it.GetComponent<Image>()->sprite());

    // The sprite is loaded by now, so the callback runs within the call.
    Lua("it:GetComponent(WndSprite):SetNewSprite('star')");
    EXPECT_EQ(Done(), 2);
    // A missing sprite calls back too, but only after about ten seconds: not yet at 9.9, surely by
    // 10.9.
    Lua("it:GetComponent(WndSprite):SetNewSprite('absent')");
    RunSeconds(9.9f);
    EXPECT_EQ(Done(), 2);
    RunSeconds(1);
    EXPECT_EQ(Done(), 3);
}

TEST_F(AssetComponents, AskingAgainForTheSpriteStillLoadingStopsTheLoad) {
    GameObject& it = OpenWith(R"({"type": "ZVK_Image"},
        {"type": "WndSprite", "sBundlePath": "icons", "sAssetName": "star", "sLuaCallbackName": "Done"})");
    RunFrames();
    Lua("it:GetComponent(WndSprite):SetNewSprite('star')");
    // The repeated request calls back at once, though no sprite is there, and the first load never
    // delivers.
    EXPECT_EQ(Done(), 1);
    RunSeconds(11);
    EXPECT_EQ(Done(), 1);
    EXPECT_FALSE(it.GetComponent<Image>()->sprite());
}

TEST_F(AssetComponents, AnEffectIsHandedOverAndMayBeChangedFromItsCallback) {
    GameObject& it = OpenWith(
        R"({"type": "WndParticle", "sAssetName": "Spark", "sLuaPropertyName": "fx", "sLuaCallbackName": "Done"})");
    // Keeps the scale of the first effect only, then asks for another. The second callback asks
    // for Glow again, which must not start a third round.
    Lua("function also(self) scale = scale or self.fx.transform.localScale.x; "
        "it:GetComponent(WndParticle):ChangeParticle('Glow') end");
    // Set after the window has opened, so the component has to wait for the bundle.
    ResMgr::Instance().UIParticleOP = Fetch("uifx")->bundleOP();
    RunFrames(4);
    EXPECT_EQ(Lua("return done .. ' ' .. scale .. ' ' .. Bag.last.fx.name").ToString(), "2 1 Glow(Clone)");
    EXPECT_EQ(it.transform().childCount(), 1);
}

TEST_F(AssetComponents, AFailingCallbackLeavesOneInstance) {
    ResMgr::Instance().UIParticleOP = Fetch("uifx")->bundleOP();
    GameObject& it = OpenWith(R"({"type": "WndPrefab2", "sAssetName": "Spark", "sLuaCallbackName": "Done"})");
    Lua("function also() error('broken') end");
    RunFrames(4);
    // One error in four frames shows that a broken callback is not tried again.
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(it.transform().childCount(), 1);
    Lua("it:GetComponent(WndPrefab2):SetNewPrefab('')");
    RunFrames(2);
    EXPECT_EQ(it.transform().childCount(), 0);
}

TEST_F(AssetComponents, RenderersStandJustAboveTheParentsCanvas) {
    GameObject& it = OpenWith(R"({"type": "Engine.MeshRenderer"}, {"type": "GetLayer", "Ps_r": ["@."]})", false);
    RunFrames();
    // The object was hidden while its window got order 4000, so it must take its own when shown.
    it.SetActive(true);
    RunFrames();
    EXPECT_EQ(it.GetComponent<Renderer>()->sortingOrder(), 4001);
}

}  // namespace
}  // namespace kavrix::test
