/*
 * Plays animations that blend between keys (colour, fill amount and pose) and checks the values on
 * the image or transform after frames of a chosen length. The fixture places the animation beside
 * an image and runs one frame without time, so each test begins with a started widget and no time
 * spent.
 */
#include "engine/base/frame_time.h"
#include "engine/canvas/image.h"
#include "support/game/widget_test.h"
#include "ui/animation/wnd_key_animations.h"

namespace kavrix::test {
namespace {

class KeyAnimationTest : public WidgetTest {
protected:
    // Beside an image, and started.
    Handle<WndAnimation> Animate(const std::string& fields) {
        object = Place(R"({"type": "Engine.Image"}, {)" + fields + "}");
        image = object->GetComponent<Image>();
        // Empty when the widget removed itself in the first frame, as one with a single key does.
        const auto animation = object->GetComponent<WndAnimation>();
        RunFrames(1, 0);
        return animation;
    }

    Handle<GameObject> object;
    Handle<Image> image;
};

TEST_F(KeyAnimationTest, AColourRunsToItsLastKeyAndAStopGoesBackToTheFirst) {
    const auto fade = Animate(R"("type": "WndColorAnimation", "_loop": false,
        "_pathNodes": [{"_color": "#FFFFFF", "_duration": 0.5}, {"_color": "#000000", "_duration": 9}])");
    EXPECT_FALSE(fade->isPlaying());
    fade->PlayAnimation();
    RunFrames(1, 0.01f);
    EXPECT_EQ(image->color(), Color::white()) << "too small a change";
    // Playing again while it runs does not begin anew: 0.01 + 0.24 = 0.25 s, half of the first
    // key's 0.5 s.
    fade->PlayAnimation();
    RunFrames(1, 0.24f);
    EXPECT_NEAR(image->color().r, 0.5f, 0.001f);
    RunFrames(1, 0.26f);
    // The last key's own 9 seconds are not waited for, as nothing follows it.
    EXPECT_EQ(image->color(), Color::black());
    EXPECT_FALSE(fade->isPlaying());

    fade->StopAnimation();
    EXPECT_EQ(image->color(), Color::white());
    // The 60 seconds are spent in the next frame, which carries the fade past its end, and are
    // then back at 0.
    fade->SetOnceDuration(60);
    fade->PlayAnimation();
    RunFrames();
    EXPECT_EQ(image->color(), Color::black());
    EXPECT_EQ(fade->onceDuration(), 0);
}

TEST_F(KeyAnimationTest, ALoopPassesSeveralKeysInAFrameAndBlendsBackToTheFirst) {
    const auto bar = Animate(R"("type": "WndProgressAnimation", "_auto": true,
        "_pathNodes": [{"_fillAmount": 0}, {"_fillAmount": 0.2}, {"_fillAmount": 7}])");
    EXPECT_EQ(image->fillAmount(), 0);
    RunFrames(1, 0.275f);
    // A key without a duration takes 0.1 s, and 7 is cut to 1 before blending. So 0.275 s is three
    // quarters of the way from 1 back to 0; 0.35 s is halfway from 0 to 0.2 in the next round.
    EXPECT_NEAR(image->fillAmount(), 0.25f, 0.001f);
    RunFrames(1, 0.075f);
    EXPECT_NEAR(image->fillAmount(), 0.1f, 0.001f);
    bar->StopAnimation();
    // Here a stop goes to the last key, unlike that of the colour.
    EXPECT_EQ(image->fillAmount(), 1);
}

TEST_F(KeyAnimationTest, AProgressInARoutineIgnoresTheTimeScale) {
    Animate(R"("type": "WndProgressAnimation", "_auto": true, "_usedCoroutine": true,
        "_pathNodes": [{"_duration": 1}, {"_fillAmount": 1}])");
    RunFrames(1, 0.25f);
    EXPECT_NEAR(image->fillAmount(), 0.25f, 0.001f);
    Time::SetTimeScale(0);
    RunFrames(1, 0.25f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.001f);
}

TEST_F(KeyAnimationTest, APoseWritesItsChosenChannelsButAStopWritesAll) {
    const auto swing = Animate(R"("type": "WndTransformAnimation", "_auto": true, "_state": 1, "_spherical": true,
        "_pathNodes": [{"_position": [10, 0, 0], "_duration": 0.5},
                       {"_position": [0, 10, 0], "_scale": [2, 2, 2], "eulerAngles": [0, 0, 90]}])");
    const Transform& pose = object->transform();
    RunFrames(1, 0.25f);
    // Halfway along the arc, 10 * cos 45° = 7.071; a straight line would give 5.
    EXPECT_NEAR(pose.localPosition().x, 7.071f, 0.01f);
    // The second key has another scale, but only the position is chosen while it plays.
    EXPECT_EQ(pose.localScale(), Vector3::one());
    swing->StopAnimation();
    EXPECT_EQ(pose.localScale().x, 2);
    EXPECT_NEAR(pose.localEulerAngles().z, 90, 0.01f);
}

TEST_F(KeyAnimationTest, BadLayoutsNeitherSpinNorStay) {
    EXPECT_FALSE(Animate(R"("type": "WndColorAnimation", "_pathNodes": [{}])"));
    // Keys that take no time could never use up such a duration, so the frames have to end by
    // themselves.
    const auto spin = Animate(R"("type": "WndColorAnimation", "_onceDuration": 1e30,
        "_pathNodes": [{"_duration": 0}, {"_duration": -1}])");
    spin->PlayAnimation();
    RunFrames(2);
    EXPECT_TRUE(spin->isPlaying());
    // The animation must bear the loss of its image; the test passes if the next frame returns.
    DestroyImmediate(image);
    RunFrames();
}

}  // namespace
}  // namespace kavrix::test
