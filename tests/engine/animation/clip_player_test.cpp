/*
 * Plays clips built in code on a small doll and compares its pose, and the events heard, with
 * numbers worked out by hand. The fixture spawns the doll with an Animation; its tests add clips,
 * start them and step time in eighths of a second, so the expected values follow from the number
 * of steps. Later tests use an Animator and load tracks from JSON.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/reflect/serializer.h"
#include "engine/reflect/type.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;

struct EventEar : Component {
    std::vector<std::string> heard;

    static void Describe(Type<EventEar>& type) {
        type.Extends<Component>()
            .Method("Hear", [](EventEar& ear, std::string text) { ear.heard.push_back(text); })
            .Method("Vanish", [](EventEar& ear) { DestroyImmediate(ear.gameObject()); });
    }
};

// Moves the object at `path` along x, in one second.
std::shared_ptr<AnimationClip> Slide(float from, float to, WrapMode mode, const char* path = "arm") {
    auto clip = std::make_shared<AnimationClip>();
    // Three numbers make one key: (from, 0, 0) at 0 s and (to, 0, 0) at 1 s.
    clip->AddTrack({.path = path, .property = "localPosition", .times = {0, 1}, .values = {from, 0, 0, to, 0, 0}});
    clip->wrapMode = mode;
    return clip;
}

class ClipPlayers : public EngineTest {
protected:
    ClipPlayers() {
        TypeRegistry::Instance().Add<EventEar>("Test.EventEar");
        RunFrames();
    }
    // In steps that floats hold exactly.
    void RunEighths(int count) { RunFrames(count, 0.125f); }
    float x() const { return arm.localPosition().x; }

    // The members below are drawn from this object, so it must be declared first.
    GameObject& object = Spawn(R"({"name": "Doll", "children": [{"name": "arm"},
                                   {"name": "leg", "transform": {"localPosition": [7, 0, 0]}}]})");
    Transform& arm = *object.transform().Find("arm");
    Transform& leg = *object.transform().Find("leg");
    Animation& player = object.AddComponent<Animation>();
};

// Ten eighths are 1.25 s of a one-second clip: Loop shows 0.25 * 8 = 2, PingPong is coming back at
// 0.75, and speed -1 wraps -1.25 to 0.75. Default and ClampForever both rest at 8, but only the
// latter still counts as playing.
TEST_F(ClipPlayers, WrapModesAndSpeedDecideWhereAClipIs) {
    const struct {
        WrapMode mode;
        float speed;
        float x;
        bool playing;
    } cases[] = {{WrapMode::Default, 1, 8, false}, {WrapMode::Loop, 1, 2, true},
                 {WrapMode::PingPong, 1, 6, true}, {WrapMode::ClampForever, 1, 8, true},
                 {WrapMode::Once, 0.5f, 5, true},  {WrapMode::Loop, -1, 6, true}};
    for (const auto& each : cases) {
        player.Stop();
        player.AddClip(*Slide(0, 8, each.mode), "slide");
        player.GetState("slide")->SetSpeed(each.speed);
        player.Play("slide");
        RunEighths(10);
        EXPECT_NEAR(x(), each.x, 1e-3) << static_cast<int>(each.mode) << " at " << each.speed;
        EXPECT_EQ(player.isPlaying(), each.playing);
    }
}

// Each eighth is a quarter of the fade, so the arm passes 12.5, 15, 17.5 and 20; a repeated call
// that began the fade anew would break this. The run has no track for the leg, which goes back
// from 3 to its rest at 7.
TEST_F(ClipPlayers, ACrossFadeBlendsEvenlyThoughRepeatedAndReturnsWhatTheNewClipLeavesAlone) {
    auto both = Slide(10, 10, WrapMode::Loop);
    both->AddTrack(Slide(3, 3, WrapMode::Loop, "leg")->tracks().front());
    player.AddClip(*both, "idle");
    player.AddClip(*Slide(20, 20, WrapMode::Loop), "run");
    player.Play("idle");
    RunEighths(1);
    for (int i = 1; i <= 4; ++i) {
        player.CrossFade("run", 0.5f);
        RunEighths(1);
        EXPECT_NEAR(x(), 10 + 2.5f * i, 1e-3);
        EXPECT_NEAR(leg.localPosition().x, 3 + i, 1e-3);
    }
    EXPECT_FALSE(player.IsPlaying("idle"));
    EXPECT_FALSE(player.CrossFade("fly"));
    EXPECT_TRUE(player.IsPlaying("run"));
}

// The strike on layer 1 hides the run at the arm only, and after its one second the arm returns to
// 10. Lua's 0 / 0 is NaN, which as a speed must not keep the strike from ending.
TEST_F(ClipPlayers, AHigherLayerCoversOnlyWhatItDrivesUntilItEnds) {
    auto both = Slide(10, 10, WrapMode::Loop);
    both->AddTrack(Slide(3, 3, WrapMode::Loop, "leg")->tracks().front());
    player.AddClip(*both, "run");
    player.AddClip(*Slide(50, 50, WrapMode::Once), "strike");
    Lua(R"(local player = Engine.GameObject.Find("Doll"):GetComponent(Engine.Animation)
           player:GetState("strike").layer = 1
           player:GetState("strike").speed = 0 / 0
           player:Play("run"); player:CrossFade("strike"))");
    RunEighths(4);
    EXPECT_NEAR(x(), 50, 1e-3);
    EXPECT_NEAR(leg.localPosition().x, 3, 1e-3);
    RunEighths(6);
    EXPECT_NEAR(x(), 10, 1e-3);
}

TEST_F(ClipPlayers, KeysInterpolateAndRotationsBlendTheShortWay) {
    // A cubic key holds incoming tangent, value and outgoing tangent, so the 9s go unused. Midway,
    // 0.125 * 2 * 1 + 0.5 * 4 = 2.25.
    AnimationTrack track{.interpolation = KeyInterpolation::Cubic, .times = {0, 2}, .values = {9, 0, 1, 0, 4, 9}};
    EXPECT_FLOAT_EQ(track.Evaluate(1, false).x, 2.25f);
    track = {.interpolation = KeyInterpolation::Step, .times = {0, 2}, .values = {1, 4}};
    EXPECT_EQ(track.Evaluate(1.9f, false).x, 1);

    // Equal weights on 350 and 30 degrees meet at 10; averaging the angles would give 190.
    for (const auto& [name, degrees] : {std::pair{"left", 350.f}, {"right", 30.f}}) {
        const Quaternion q = Quaternion::AngleAxis(degrees, Vector3::up());
        auto clip = std::make_shared<AnimationClip>();
        clip->AddTrack({.path = "arm", .property = "localRotation", .times = {1}, .values = {q.x, q.y, q.z, q.w}});
        player.AddClip(*clip, name);
        player.GetState(name)->enabled = true;
        player.GetState(name)->SetWeight(1);
    }
    player.Sample();
    EXPECT_NEAR(arm.localEulerAngles().y, 10, 0.01);
}

TEST_F(ClipPlayers, EventsComeOnceARoundAndMayDestroyTheirObject) {
    auto& ear = object.AddComponent<EventEar>();
    auto clip = Slide(0, 1, WrapMode::Loop);
    clip->AddEvent({1, "Hear", "end"});
    clip->AddEvent({0.5f, "Hear", "half"});
    player.AddClip(*clip, "loop");
    player.Play("loop");
    // In 1.625 s the loop passes 0.5, 1 and 1.5. Events come by time, not in the order added, and
    // the one at the clip's end comes once.
    RunEighths(13);
    EXPECT_THAT(ear.heard, ElementsAre("half", "end", "half"));

    clip = Slide(0, 1, WrapMode::Once);
    // The first event destroys the object that the second would call. After that ear, player and
    // arm dangle, so only the handle is read.
    clip->AddEvent({0, "Vanish"});
    clip->AddEvent({0, "Hear"});
    player.AddClip(*clip, "once");
    player.Play("once");
    const Handle<GameObject> handle = object;
    RunEighths(1);
    EXPECT_FALSE(handle);
}

TEST_F(ClipPlayers, AnAnimatorPlaysStoredStatesOnAnyMemberAndHoldsTheirEnd) {
    auto& curtain = Spawn(R"({"name": "Curtain", "components": [{"type": "Engine.CanvasGroup"},
        {"type": "Engine.Animator", "speed": 2, "controller": {"type": "Engine.AnimatorController", "states": [
            {"name": "rest"},
            {"name": "open", "clip": {"tracks": [
                {"component": "Engine.CanvasGroup", "property": "alpha", "times": [0, 1], "values": [1, 0]},
                {"path": "nobody", "property": "localScale", "times": [0], "values": [1]},
                {"property": "childCount", "times": [0], "values": [1]}]}}]}}]})");
    Lua("animator = Engine.GameObject.Find('Curtain(Clone)') or Engine.GameObject.Find('Curtain')");
    Lua("animator = animator:GetComponent(Engine.Animator)");
    EXPECT_TRUE(Lua("return animator:GetCurrentAnimatorStateInfo(0):IsName('rest')").ToBool());
    const auto alpha = [&] { return curtain.GetComponent<CanvasGroup>()->alpha(); };
    Lua("animator:Play('open')");
    RunEighths(2);
    EXPECT_NEAR(alpha(), 0.5, 1e-3);
    Lua("animator:Play('open')");
    RunEighths(9);
    EXPECT_EQ(alpha(), 0);
    Lua("animator:Play('open', 0, 0.5)");
    RunEighths(1);
    EXPECT_NEAR(alpha(), 0.25, 1e-3);
}

// The exchange goes by the clip's name, idle_1, not the state's, and reaches the base through both
// controllers: the arm stands at 5, not 1.
TEST_F(ClipPlayers, AnOverrideControllerExchangesClipsByName) {
    auto base = std::make_shared<AnimatorController>();
    base->states.push_back({"stand", Slide(1, 1, WrapMode::Loop)});
    base->states[0].clip->SetName("idle_1");
    auto inner = std::make_shared<AnimatorOverrideController>();
    auto outer = std::make_shared<AnimatorOverrideController>();
    inner->SetRuntimeAnimatorController(base);
    outer->SetRuntimeAnimatorController(inner);
    outer->SetClip("idle_1", Slide(5, 5, WrapMode::Loop));
    // Outer already rests on inner, so this would close a circle.
    EXPECT_THROW(inner->SetRuntimeAnimatorController(outer), std::invalid_argument);

    object.AddComponent<Animator>().SetRuntimeAnimatorController(outer);
    RunEighths(1);
    EXPECT_NEAR(x(), 5, 1e-3);
}

// The faults are no keys, falling times, three values for two keys, and a cubic key without its
// tangents.
TEST_F(ClipPlayers, MalformedTracksAreRefused) {
    for (const char* track :
         {R"({"times": [], "values": []})", R"({"times": [1, 0], "values": [1, 2]})",
          R"({"times": [0, 1], "values": [1, 2, 3]})", R"({"times": [0], "values": [1], "interpolation": "Cubic"})"}) {
        EXPECT_ANY_THROW(LoadObject<AnimationClip>({{"tracks", Json::array({Json::parse(track)})}})) << track;
    }
}

}  // namespace
}  // namespace kavrix::test
