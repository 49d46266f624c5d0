/*
 * Tests canvases through their numbers instead of their pixels: corners, hit tests, draw order,
 * and counts of rebuilt meshes and draw calls. The fixture gives each test a fresh canvas, which
 * is filled by helpers or from a JSON layout. Layout, draw order and hits are mostly read straight
 * after a change, while rebuilds and draws need RunFrames first. Expected places assume a screen
 * of 1280 by 720, so something anchored to its middle starts at (640, 360).
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_renderer.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "support/canvas_builder.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CanvasTest : public EngineTest {
protected:
    size_t MeshesRebuiltInAFrame() {
        // Cleared just before the frame, so that rebuilds from earlier work are not counted.
        PerRun<GraphicStats>() = {};
        RunFrames();
        return PerRun<GraphicStats>().meshRebuilds;
    }

    size_t DrawsInAFrame() {
        RenderDevice::Current().ResetStats();
        RunFrames();
        return RenderDevice::Current().stats().drawCalls;
    }

    Canvas& canvas = MakeCanvas();
};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsThroughLoadingCloningAndResizing) {
    GameObject& panel = Spawn(R"({"rect": {"sizeDelta": [200, 100], "pivot": [0, 0]}, "children": [
        {"name": "Bar", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "offsetMin": [10, -30], "offsetMax": [-20, 0]}}]})",
                              &canvas.transform());
    const auto bar = Instantiate(panel, &canvas.transform()).transform().Find("Bar").As<RectTransform>();
    // The panel's lower left corner is at (640, 360) and its top at 460. The bar starts 10 to the
    // right and 30 below that top, which gives (650, 430); its width is 200 - 10 - 20 = 170.
    EXPECT_EQ(bar->GetWorldCorners()[0], (Vector3{650, 430}));
    EXPECT_EQ(bar->rect().size(), (Vector2{170, 30}));

    bar->parentRect()->SetSizeDelta({400, 50});
    // The bar follows its anchors: the right edge is 640 + 400 - 20 = 1020 and the top 360 + 50 =
    // 410.
    EXPECT_EQ(bar->GetWorldCorners()[2], (Vector3{1020, 410}));
    // In the resized panel the anchors' middle is at (200, 50), so a pivot placed there has no
    // offset left.
    bar->SetLocalPosition({200, 50, 0});
    EXPECT_EQ(bar->anchoredPosition(), Vector2::zero());

    const auto corners = bar->GetWorldCorners();
    bar->SetParent(canvas.transform());
    // A change of parent keeps the place in the world, although the anchors now refer to a larger
    // rectangle.
    EXPECT_EQ(bar->GetWorldCorners(), corners);
}

TEST_F(CanvasTest, TheScalerMatchesTheScreenAtOnce) {
    Screen::SetResolution(1560, 720, true);
    auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Read without running a frame. Matching the width scales by 1560 / 1280, so the canvas stays
    // 1280 units wide; matching the height scales by 1 and gives it the full 1560.
    EXPECT_FLOAT_EQ(canvas.rectTransform().rect().width, 1280);
    scaler.SetMatchWidthOrHeight(1);
    EXPECT_EQ(canvas.rectTransform().rect().size(), (Vector2{1560, 720}));

    // A reference of zero would divide by zero, and the infinite size would spread to everything
    // laid out inside.
    scaler.SetReferenceResolution({0, 0});
    RunFrames();
    EXPECT_TRUE(IsFinite(canvas.rectTransform().rect().size()));
}

TEST_F(CanvasTest, ScreenPointsMeetRectanglesThroughAnyCameraEvenOneBelowTheCanvas) {
    RectTransform& rect = PutImage(canvas, {100, 200, 50, 50}).rectTransform();
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    for (const bool below : {false, true}) {
        // In the second round the camera is a child of the canvas that is placed in front of it.
        // Each would push the other along frame after frame if the placement did not settle.
        auto& camera = GameObject::Create("Camera", below ? &canvas.transform() : nullptr).AddComponent<Camera>();
        camera.SetOrthographic(below);
        camera.transform().SetEulerAngles({20, 30, 0});
        canvas.SetWorldCamera(camera);
        // These frames let the canvas settle, so the version read next must hold through the
        // following three.
        RunFrames(2);
        const auto version = rect.worldVersion();
        RunFrames(3);
        EXPECT_EQ(rect.worldVersion(), version) << "a still canvas moves";

        Vector2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {135, 205}, &camera, local));
        // The rectangle's centre is at (125, 225) on the screen, so the point (135, 205) is 10 to
        // the right and 20 below. The tolerance covers the way through the turned camera.
        EXPECT_LT(Vector2::Distance(local, {10, -20}), 0.05f) << local.ToString();
        // One pixel past the right edge at 150.
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {151, 205}, &camera));
    }
}

TEST_F(CanvasTest, OnlyWhatChangedIsRebuiltAndOnlyOnce) {
    Image& image = PutImage(canvas, {0, 0, 50, 50});
    Text& label = PutText(canvas, {0, 0, 200, 50}, "1");
    auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
    EXPECT_EQ(MeshesRebuiltInAFrame(), 2);

    label.SetText("2");
    label.SetColor(Color::red());
    image.SetColor(image.color());
    // Two changes to the label cost one rebuild, and giving the image the colour it already has
    // costs none.
    EXPECT_EQ(MeshesRebuiltInAFrame(), 1);

    group.SetAlpha(0.5f);
    image.CrossFadeAlpha(0, 1, false);
    label.rectTransform().SetAnchoredPosition({7, 7});
    // Alpha and position are applied when drawing and are not baked into the mesh, so fading and
    // moving must not rebuild anything.
    EXPECT_EQ(MeshesRebuiltInAFrame(), 0);
    RunSeconds(0.5f);
    EXPECT_NEAR(image.canvasRenderer().GetAlpha(), 0.5f, 0.05f);
    image.gameObject().SetActive(false);
    // Switching the object off in the middle of a fade must leave it at the target value and not
    // halfway.
    EXPECT_EQ(image.canvasRenderer().GetAlpha(), 0);
}

TEST_F(CanvasTest, RowsOfImagesAndLabelsShareDrawsUnlessTheyOverlap) {
    for (float y = 0; y < 400; y += 40) PutText(PutImage(canvas, {0, y, 200, 38}), {0, 0, 200, 38}, "Row");
    // The ten rows are 38 high and 40 apart, so none overlaps the next; the images can share one
    // draw and the labels another.
    EXPECT_EQ(DrawsInAFrame(), 2);
    // This image covers the labels and has to come after them, so it cannot join the first draw
    // though it looks the same.
    PutImage(canvas, {0, 0, 200, 400});
    EXPECT_EQ(DrawsInAFrame(), 3);
    canvas.SetEnabled(false);
    EXPECT_EQ(DrawsInAFrame(), 0);
}

TEST_F(CanvasTest, TheDrawOrderFollowsEveryChangeOfTheHierarchy) {
    Image& a = PutImage(canvas, {0, 0, 9, 9});
    auto& holder = Put<RectTransform>(canvas, {0, 0, 9, 9});
    Image& b = PutImage(holder, {0, 0, 9, 9});
    EXPECT_THAT(canvas.graphics(), ElementsAre(&a, &b));
    holder.SetAsFirstSibling();
    EXPECT_THAT(canvas.graphics(), ElementsAre(&b, &a));

    auto& nested = holder.gameObject().AddComponent<Canvas>();
    // A graphic belongs to the nearest canvas above it, so the new one takes b out of the outer
    // list.
    EXPECT_THAT(canvas.graphics(), ElementsAre(&a));
    EXPECT_THAT(nested.graphics(), ElementsAre(&b));
    EXPECT_LT(b.depth(), a.depth());
    nested.SetEnabled(false);
    // A graphic whose canvas is switched off has no place in the draw order, which -1 stands for.
    EXPECT_EQ(b.depth(), -1);

    // With the nested canvas gone, the holder's graphics go back to the outer one.
    DestroyImmediate(nested);
    a.transform().SetParent(holder);
    a.transform().SetAsFirstSibling();
    EXPECT_THAT(canvas.graphics(), ElementsAre(&a, &b));
    DestroyImmediate(holder.gameObject());
    RunFrames();
    EXPECT_THAT(canvas.graphics(), IsEmpty());
}

// Counts what the canvases, groups and masks above it tell it.
struct Listener : UIBehaviour {
    void OnCanvasHierarchyChanged() override { ++told; }
    void OnCanvasGroupChanged() override { ++told; }
    void OnMaskingChanged() override { ++told; }
    int told = 0;
};

// Does something as it is enabled, before the turn of the objects below.
struct EarlyWaker : Behaviour {
    // The function is moved out before it is called, so it runs for one waking. It must be set
    // before the object becomes active, since calling an empty std::function throws.
    void OnEnable() override { std::exchange(wake, nullptr)(); }
    std::function<void()> wake;
};

TEST_F(CanvasTest, WhatWakesAboveATreeTellsWhateverRunsBelowItHoweverItWasWoken) {
    // What each puts on the waking object, the one of it that is switched off and on again, and how many tell.
    struct Announcers {
        const char* kind;
        std::function<UIBehaviour&(GameObject&)> add;
        int telling;
    };
    const Announcers cases[]{
        {"canvas", [](GameObject& object) -> UIBehaviour& { return object.AddComponent<Canvas>(); }, 1},
        {"group", [](GameObject& object) -> UIBehaviour& { return object.AddComponent<CanvasGroup>(); }, 1},
        {"mask", [](GameObject& object) -> UIBehaviour& { return object.AddComponent<Mask>(); }, 1},
        {"masking image",
         [](GameObject& object) -> UIBehaviour& {
             // Mask and image wake together here and each tells once, hence 2. The image is
             // returned, so it alone is switched off and on later.
             object.AddComponent<Mask>();
             return object.AddComponent<Image>();
         },
         2},
    };
    // A listener added below, or woken by a change of activity within the one that wakes the announcer.
    for (const auto& [kind, add, telling] : cases) {
        for (const bool added : {true, false}) {
            SCOPED_TRACE(std::string(kind) + (added ? ", added" : ", woken"));
            GameObject& window = Put<RectTransform>(canvas, {0, 0, 9, 9}).gameObject();
            // Kept inactive while it is put together, so that its components wake in one go below.
            // The waker is added ahead of the announcer to get its turn first.
            window.SetActive(false);
            auto& waker = window.AddComponent<EarlyWaker>();
            UIBehaviour& announcer = add(window);
            GameObject& below = Put<RectTransform>(window.transform(), {0, 0, 9, 9}).gameObject();
            auto& inTurn = below.AddComponent<Listener>();
            Listener* early = &inTurn;
            waker.wake = [&] {
                if (added) {
                    // Attached while the window is still waking, so this listener is already
                    // running when the announcer's turn comes and must be told.
                    early = &below.AddComponent<Listener>();
                } else {
                    below.SetActive(false);
                    below.SetActive(true);
                }
            };
            window.SetActive(true);
            EXPECT_EQ(early->told, telling);
            if (added) {
                EXPECT_EQ(inTurn.told, 0) << "it finds what is above it as it wakes";
            }
            // Going off and coming back each tell once, which makes two more in every case.
            announcer.SetEnabled(false);
            announcer.SetEnabled(true);
            EXPECT_EQ(early->told, telling + 2);
        }
    }
}

TEST_F(CanvasTest, MasksAndGroupsFilterHits) {
    Image& window = PutImage(canvas, {0, 0, 100, 100});
    window.gameObject().AddComponent<Mask>();
    Image& item = PutImage(window, {50, 0, 100, 100});
    EXPECT_TRUE(item.Raycast({75, 50}, nullptr));
    // The item reaches from 50 to 150, but the window's mask ends at 100.
    EXPECT_FALSE(item.Raycast({125, 50}, nullptr));
    // Sorting for itself takes the item out of the mask, so the part beyond the window can be hit.
    item.gameObject().AddComponent<Canvas>().SetOverrideSorting(true);
    EXPECT_TRUE(item.Raycast({125, 50}, nullptr));

    window.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    // Its own sorting does not free the item from the group above; that takes the group of its own
    // added next.
    EXPECT_FALSE(item.Raycast({75, 50}, nullptr));
    item.gameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    EXPECT_TRUE(item.Raycast({75, 50}, nullptr));
}

TEST_F(CanvasTest, ScriptsDriveGraphicsThatALayoutMade) {
    // The fill amount of 7 is out of range on purpose, as the script expects to read it back as 1.
    Spawn(R"({"name": "Panel", "rect": {}, "components": [
                 {"type": "Engine.Image", "imageType": "Filled", "fillAmount": 7, "color": "#ff0000"}],
              "children": [{"name": "Label", "rect": {}, "components": [
                 {"type": "Engine.Text", "text": "hi", "alignment": "MiddleCenter"}, {"type": "Engine.Outline"}]}]})",
          &canvas.transform());
    // The panel's pivot is at the screen's middle, so x = 650 is 10 to its right. The last lines
    // set a huge font size, NaN, infinity and a negative origin; neither the forced update nor the
    // frame after it may fail on them.
    Lua(R"(local panel = Engine.GameObject.Find("Canvas").transform:GetChild(0)
           local image, label = panel:GetComponent(Engine.Image), panel:Find("Label"):GetComponent(Engine.Text)
           assert(image.type == Engine.Image.Type.Filled and image.fillAmount == 1 and image.color.g == 0)
           label.text = 42
           assert(label.text == "42" and label.preferredWidth > 10)
           local hit, point = Engine.RectTransformUtility.ScreenPointToLocalPointInRectangle(
               panel, Engine.Vector2.New(650, 360), nil)
           assert(hit and point.x == 10)
           label.fontSize, label.lineSpacing, image.fillAmount, image.fillOrigin = 2^31 - 1, 0/0, 0/0, -5
           panel.sizeDelta = Engine.Vector2.New(0/0, 1/0)
           Engine.Canvas.ForceUpdateCanvases())");
    RunFrames();
}

}  // namespace
}  // namespace kavrix::test
