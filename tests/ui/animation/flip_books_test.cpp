/*
 * Plays the flip book widgets step by step and compares the sprites, texture cells or mesh
 * coordinates that are shown. The fixture puts a sheet of named sprites in place, builds an image
 * with the animation under test beside it, and writes down the sprite after each frame. Since the
 * frame time is exactly one step of the animation, each word of such a record is one step.
 */
#include "engine/canvas/raw_image.h"
#include "engine/reflect/class_info.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/game/widget_test.h"
#include "ui/animation/wnd_sprite_animations.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;

constexpr float kStep = 0.125f;  // a frame at 8 a second, without rounding

class FlipBookTest : public WidgetTest {
protected:
    // Given out of order on purpose. The animations are expected to sort them with "_" before
    // digits, digits before letters, and "runa" before "runB", which is not the order of their
    // bytes.
    FlipBookTest() { AddSheet({"run_02", "runB", "run_10", "run1", "runa", "run_01", "idle_1", "idle_2"}); }

    template <class T>
    Handle<T> Animate(const std::string& fields) {
        object = Place(R"({"type": "Engine.Image"}, {"_atlasName": "Sheet", "_fps": 8, "type": ")" +
                       ClassOf<T>().name() + "\", " + fields + "}");
        return object->GetComponent<T>();
    }

    // What is shown at once and after each further step.
    std::string Watch(int steps) {
        // A frame without time lets the widget start or take up a change before the first look, so
        // Watch(5) lists six sprites.
        RunFrames(1, 0);
        std::string seen = Shown(*object);
        while (steps-- > 0) seen += (RunFrames(1, kStep), " " + Shown(*object));
        return seen;
    }

    Handle<GameObject> object;
};

TEST_F(FlipBookTest, FramesFollowTheirNamesAndStopOnTheLast) {
    const auto run = Animate<WndSpriteAnimation>(R"("_prefixName": "run", "_loop": false)");
    run->PlayAnimation();
    EXPECT_EQ(Watch(5), "run_01 run_02 run_10 run1 runa runB");
    // The last sprite is held for its full time: the animation still plays when it appears and
    // ends one step later.
    EXPECT_TRUE(run->isPlaying());
    EXPECT_EQ(Watch(1), "runB runB");
    EXPECT_FALSE(run->isPlaying());
}

TEST_F(FlipBookTest, AnAutomaticOneBeginsAtFrameOneAndCarriesTimeOver) {
    const auto run = Animate<WndSpriteAnimation>(R"("_prefixName": "run_", "_auto": true)");
    EXPECT_EQ(Watch(0), "run_02");
    // Two and a half steps from index 1 of three sprites: 1 + 2 wraps round to index 0, run_01,
    // and half a step is left over in `duration`.
    RunFrames(1, 2.5f * kStep);
    EXPECT_EQ(Shown(*object), "run_01");
    EXPECT_FLOAT_EQ(run->duration(), kStep / 2);
}

TEST_F(FlipBookTest, ASwitchTakesUpItsPrefixAtEachPlay) {
    const auto book = Animate<WndSpriteSwitchAnimation>(R"("_prefixName": "run_")");
    book->PlayAnimation();
    EXPECT_EQ(Watch(1), "run_01 run_02");
    book->SetPrefixName("idle");
    book->PlayAnimation();
    EXPECT_EQ(Watch(2), "idle_1 idle_2 idle_1");
    // No sprite has this prefix, and the component removes itself.
    book->SetPrefixName("swim");
    book->PlayAnimation();
    RunFrames();
    EXPECT_FALSE(book);
}

TEST_F(FlipBookTest, ListsPlayInTurnAndReportEvenWhenTheLastIsEmpty) {
    const auto book = Animate<WndSpriteMultiAnimation>(R"("_prefixNames": ["idle", "run_", "swim"], "_loop": false)");
    std::string heard;
    // Each list that ends gives the mark, the empty one too, and the last is followed by "end".
    // `heard` is not cleared between the two plays, yet it must read the same after both: the
    // callbacks are used up by the first.
    book->SetCallBack([&](const Value& mark) { heard += mark.text(); }, "|", [&](const Value&) { heard += "end"; });
    for (int play = 0; play < 2; ++play) {
        book->PlayAnimation();
        EXPECT_EQ(Watch(7), "idle_1 idle_2 idle_2 run_02 run_10 run_10 run_10 run_10");
        EXPECT_FALSE(book->isPlaying());
        EXPECT_EQ(heard, "|||end");
    }
}

TEST_F(FlipBookTest, OneOfSeveralListsIsSelected) {
    const auto book =
        Animate<WndSpriteMultiSwitchAnimation>(R"("_prefixNames": ["idle", "run_", "swim"], "_auto": true)");
    EXPECT_EQ(Watch(1), "idle_2 idle_1");
    // 0 is already selected and must not begin again; -1 and 3 lie outside the three lists.
    for (const int ignored : {0, -1, 3}) book->SetAnimationList(ignored);
    EXPECT_EQ(Watch(0), "idle_1");
    book->SetAnimationList(1);
    EXPECT_EQ(Watch(1), "run_02 run_10");
    book->SetAnimationList(2);
    // The list is empty, so the last sprite stays.
    EXPECT_EQ(Watch(1), "run_10 run_10");
}

TEST_F(FlipBookTest, AStripMovesTheRawImageOfTheParentAtOneFrameASecondAtLeast) {
    const GameObject& strip =
        Place(R"({"type": "Engine.RawImage", "texture": "sheet.png", "uvRect": [0, 0, 0.125, 1]})",
              R"({"components": [{"type": "WndTextureAnimation", "_auto": true, "_loop": false,
                                                        "_fps": -5, "_sourceIndex": 2, "_totalFrames": 3}]})");
    std::vector<float> cells;
    for (int second = 0; second < 3; ++second) {
        // One frame of 0.25 s, then whole seconds: the looks are at 0.25, 1.25 and 2.25 s. The
        // strip begins at frame one, cell 2 + 1 = 3, reaches its last cell, 4, and stays there.
        RunFrames(second == 0 ? 1 : 4, 0.25f);
        // A cell is 0.125 wide, so x times 8 is its index.
        cells.push_back(strip.GetComponent<RawImage>()->uvRect().x * 8);
    }
    EXPECT_THAT(cells, ElementsAre(3, 4, 4));
    EXPECT_FALSE(strip.GetComponentInChildren<WndAnimation>()->isPlaying());
}

TEST_F(FlipBookTest, ASheetPlaysOnAQuad) {
    const auto quad = [&](const std::string& fields) -> GameObject& {
        return Place(R"({"type": "Engine.MeshFilter", "mesh": "engine:Quad"},
                        {"type": "kAnimatedTexture_Ext", "rowCount": 2, "fps": 8, )" +
                     fields + "}");
    };
    const auto uv = [](GameObject& sheet) { return sheet.GetComponent<MeshFilter>()->sharedMesh()->uv(); };
    GameObject& kept = quad(R"("colCount": 2, "stopAtEnd": true)");
    GameObject& collapsed = quad(R"("colCount": 2)");
    GameObject& looping = quad(R"("colCount": 2, "playOnce": false)");
    GameObject& broken = quad(R"("colCount": 0)");
    // Taken before any frame. It also shows that the quads do not write into one shared mesh, or
    // the others would change it.
    const auto untouched = uv(broken);

    RunFrames(6, kStep);
    // After six frames over four cells, the one that stops at its end shows the last cell, at the
    // bottom right. The one without that setting shrinks to a point, and the looping one has come
    // round to the top right.
    EXPECT_THAT(uv(kept), ElementsAre(Vector2{0.5f, 0}, Vector2{1, 0.5f}, Vector2{1, 0}, Vector2{0.5f, 0.5f}));
    EXPECT_THAT(uv(collapsed), testing::Each(Vector2{}));
    EXPECT_EQ(uv(looping)[0], (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(uv(broken), untouched);

    // Switching it off and on begins again at the first cell, at the top left.
    kept.SetActive(false);
    kept.SetActive(true);
    RunFrames(1, 0);
    EXPECT_EQ(uv(kept)[0], (Vector2{0, 0.5f}));
}

}  // namespace
}  // namespace kavrix::test
