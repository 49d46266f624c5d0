/*
 * Plays cut scenes through Lua and through bare sequencers and checks what scripts hear, which
 * objects the timelines move and what a stop undoes. The fixture replaces the script's process
 * functions with ones that write to a list, which the tests read back as text. It also builds the
 * two things that a playable sequence needs: a root that lists the sequence names and holds the
 * character models, and a hidden sequence with its story. The root comes first, because a sequence
 * links its timelines to the characters as it is switched on. The later tests spawn their own
 * stories and check single events directly.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/process/base_proc_lua.h"
#include "engine/audio/audio_source.h"
#include "engine/base/frame_time.h"
#include "engine/device/input.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/terrain.h"
#include "engine/scene/object_tree.h"
#include "presentation/cutscenes/audio_events.h"
#include "presentation/cutscenes/get_us_root_info.h"
#include "presentation/cutscenes/play_useq.h"
#include "presentation/cutscenes/us_root.h"
#include "support/game/game_test.h"
#include "support/hearing.h"

namespace kavrix::test {
namespace {

// The sequence names and model names used here have to agree with those in the test stories,
// because timelines find their objects by name.
class CutScene : public GameTest {
protected:
    void StartScripts(int careerAndGender = 11) {
        lua().SetGlobal("code", careerAndGender);
        // Each notice is logged as a short word and its two arguments. A reaction in onEnd runs
        // once: it is cleared before it is called, so an end notice that it causes itself does not
        // start it again.
        Lua(R"(
            heard, res = {}, ResMgr.Instance
            PlayerObject = {GetCareerAndGender = function() return code end}
            ProcessBase = {}
            for name, short in pairs{OnSequenceStopOrFinish = "end", OnSetSubtitle = "text", OnSetMusic = "music"} do
                ProcessBase[name] = function(_, a, b)
                    heard[#heard + 1] = short .. " " .. a .. " " .. tostring(b)
                    local reaction = short == "end" and onEnd
                    if reaction then onEnd = nil reaction() end
                end
            end
        )");
        BaseProcLua::New(EProcID::ProcessInGame);
    }
    // Reading empties the list, so each check sees just the notices since the one before.
    std::string Heard() { return Lua("local text = table.concat(heard, ', ') heard = {} return text").text(); }

    // Lists "A", a gap, and "B", and has a model with two weapons for each of these names.
    GameObject& MakeRoot() {
        // The nameless entry takes up a place in the list, which is why "B" has the index 3 and
        // not 2.
        GameObject& root = Spawn(R"({"name": "US_ROOT", "children": [{"name": "CommonObject"}], "components": [
            {"type": "uSeqVarInPJWndFromTA"}, {"type": "uSeqVarFromTA"},
            {"type": "US_Root", "Sequences": [{"SequenceName": "A"}, {}, {"SequenceName": "B"}]}]})");
        for (const auto& [model, name] : {std::pair{WARRIOR_MAN, "l_1101_uSeq"},
                                          {WARRIOR_WOMAN, "m_1101_uSeq"},
                                          {ARCHER_MAN, "l_4101_uSeq"},
                                          {BARBARIAN, "x_6101_uSeq"}}) {
            Json json =
                Json::parse(R"({"children": [{"name": "Left"}, {"name": "HP_right", "children": [{"name": "Right"}]}],
                "components": [{"type": "uSeqWeapon_TA", "goLeftWeapon": "@Left", "goRightWeapon": "@Right", "goHP_right": "@HP_right"}]})");
            // The models are stored as prefabs and not placed in the scene, so a character that
            // appears there was brought in by a sequence.
            json["name"] = name;
            (*root.GetComponent<uSeqVarInPJWndFromTA>())[model] = LoadPrefab(json);
        }
        return root;
    }

    // A hidden sequence of two seconds, whose story has these children.
    GameObject& MakeSequence(const std::string& name, const std::string& timelines) {
        // The outer object only registers the sequence and its story. What comes back is its first
        // child, the sequence itself, still inactive, so a test can add objects to attach before
        // it is switched on. The timelines are pasted in as a comma-separated list of JSON objects
        // and may be empty.
        return Spawn(R"({"components": [{"type": "US_Child", "Sequences": [")" + name + R"(", "@)" + name +
                     R"(", "@Story"]}],
            "children": [{"name": ")" +
                     name + R"(", "active": false, "components": [{"type": "GetUSRootInfo_TA"}], "children": [
                {"name": "Story", "components": [{"type": "Engine.Sequencer", "duration": 2}], "children": [)" +
                     timelines + "]}]}]}")
            .transform()
            .GetChild(0)
            .gameObject();
    }

    static std::string Affected(GameObject& sequence, const std::string& timeline) {
        // The result includes the parent's name, because many checks are about where an object
        // hangs and not only which one it is. The timeline and its container must exist.
        const auto object = sequence.transform()
                                .Find("Story/Timelines for " + timeline)
                                ->GetComponent<TimelineContainer>()
                                ->affectedObject;
        return object ? object->parent()->name() + "/" + object->name() : "nothing";
    }
};

// The subtitle lasts from 0.5 to 1.5 seconds, and the music starts at 0 with no end of its own.
constexpr const char* kSpeech = R"({"components": [
    {"type": "USChangeSubtitleEvent", "fireTime": 0.5, "duration": 1, "textID": 7}, {"type": "USChangeMusicEvent", "musicID": 3}]})";

TEST_F(CutScene, AScriptPlaysHearsTheEndStopsAndReplays) {
    StartScripts();
    MakeRoot();
    GameObject& a = MakeSequence("A", kSpeech);
    Lua("assert(res:GetUSequenceIndexByName('B') == 3 and res:GetUSequenceNameByIndex(1) == 'A')");
    // "B" is listed but has no sequence object, and "C" is not listed at all. Both give -1 and
    // must not keep "A" from playing.
    Lua("assert(res:PlayUSDataByName('B') == -1 and res:PlayUSDataByName('C') == -1 and res:PlayUSDataByName('A') == "
        "2)");
    EXPECT_TRUE(a.activeSelf());
    RunSeconds(2.1f);
    // Over two seconds the subtitle ends by itself at 1.5 with text 0, and the music is silenced
    // at the end, before the end notice. The 1 in that notice stands for a natural finish, and a
    // stop reports 2.
    EXPECT_EQ(Heard(), "music 3 1, text 7 false, text 0 false, music 0 1, end 1 A");
    EXPECT_FALSE(a.activeSelf());

    // Stopping a sequence that has already finished still succeeds and leaves no current name.
    Lua("assert(res:StopUSDataByName('A') and res.sCurSequence == '') res:PlayUSDataByName('A')");
    RunSeconds(1);
    // One second in, the subtitle is still showing, so the stop must take back both the text and
    // the music. The reaction then replays the sequence while the stop is still being handled.
    Lua("onEnd = function() res:PlayUSDataByName('A') end res:StopUSDataByName('A')");
    EXPECT_EQ(Heard(), "music 3 1, text 7 false, text 0 false, music 0 1, end 2 A");
    // The stop must not clear the name or hide the object after its notice, or it would wipe out
    // the sequence just started.
    EXPECT_EQ(Lua("return res.sCurSequence").text(), "A") << "it was played again from its own stop notice";
    EXPECT_TRUE(a.activeSelf());
}

TEST_F(CutScene, OnlyOneSequencePlaysWhateverTheStopNoticeStarts) {
    StartScripts();
    MakeRoot();
    GameObject &a = MakeSequence("A", ""), &b = MakeSequence("B", "");
    // Starting "B" stops "A", whose notice starts "A" once more. That second run has to be stopped
    // as well, which explains the two notices, and "B" alone is left playing.
    Lua("res:PlayUSDataByName('A') onEnd = function() res:PlayUSDataByName('A') end res:PlayUSDataByName('B')");
    EXPECT_EQ(Heard(), "end 2 A, end 2 A");
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    // The notice destroys the root and clears the data while the finish is still being handled, so
    // nothing after it may rely on the sequence objects.
    Lua("onEnd = function() Engine.Object.DestroyImmediate(Engine.GameObject.Find('US_ROOT')) res:ClearUSDatas() end");
    RunSeconds(2.1f);
    EXPECT_EQ(Heard(), "end 1 B");
}

TEST_F(CutScene, ThePlayersCareerTakesOverTheWarriorsTimelines) {
    StartScripts(41);
    MakeRoot();
    // Loading twice is allowed and succeeds both times.
    Lua("assert(res:Load3MainChar() and res:Load3MainChar() and res:IsUSRootReady())");
    // The story is written for the warrior l_1101, but the player's code is 41. Each timeline name
    // therefore has to be matched with the archer l_4101, including the names of weapons and
    // attached objects.
    GameObject& a = MakeSequence("A", R"(
        {"name": "Timelines for US_ROOT", "children": [{"name": "Event Timeline", "children": [
            {"name": "USSwitchCharacter_TA", "components": [{"type": "USSwitchCharacter_TA", "bNeedMainCharacter": true}]}]}]},
        {"name": "Timelines for l_1101_uSeq", "components": [{"type": "Engine.TimelineContainer"},
            {"type": "Engine.PoseTimeline", "keys": [[0, [0, 0, 0]], [1, [4, 0, 0], [0, 90, 0]]]}]},
        {"name": "Timelines for we_1101_l1101R", "components": [{"type": "Engine.TimelineContainer"}]},
        {"name": "Timelines for Torch_l1101", "components": [{"type": "Engine.TimelineContainer"}]})");
    // The objects to attach are filled in while the sequence is hidden, because it reads them when
    // it is switched on.
    a.GetComponent<GetUSRootInfo_TA>()->arrChildObj = {{Prefab::Create("Torch"), "HP_right"}};
    Lua("res:PlayUSDataByName('A')");
    RunSeconds(0.5f);

    EXPECT_EQ(Affected(a, "l_1101_uSeq"), "CommonObject/l_4101_uSeq");
    // The timeline of the warrior's right weapon ends up on the archer's left one, so weapons are
    // not simply matched by side.
    EXPECT_EQ(Affected(a, "we_1101_l1101R"), "l_4101_uSeq/Left");
    EXPECT_EQ(Affected(a, "Torch_l1101"), "HP_right/Torch_l4101");
    EXPECT_FALSE(GameObject::Find("l_4101_uSeq/HP_right/Right")) << "the torch takes the weapon's place";
    EXPECT_FALSE(GameObject::Find("m_1101_uSeq"));
    // The position runs from 0 to 4 in the first second, so after half a second the archer must be
    // at 2.
    EXPECT_NEAR(GameObject::Find("l_4101_uSeq")->transform().position().x, 2, 0.01f);
    RunSeconds(1.6f);
    // Together with the half second above this makes 2.1 seconds, just past the end, and the
    // characters' parent is no longer found in the scene.
    EXPECT_FALSE(GameObject::Find("CommonObject"));
}

TEST_F(CutScene, ASequenceWithoutItsStorySaysSoAndTouchesNoCharacter) {
    StartScripts();
    MakeRoot();
    GameObject& broken = Spawn(R"({"name": "B", "active": false, "components": [{"type": "GetUSRootInfo_TA"}]})");
    // The torch would replace the weapon on HP_right. Without a story the sequence must give up
    // before it changes the character.
    broken.GetComponent<GetUSRootInfo_TA>()->arrChildObj = {{Prefab::Create("Torch"), "HP_right"}};
    broken.SetActive(true);
    ExpectError("GetUSRootInfo_TA: the sequence B has no story (its first child)");
    EXPECT_TRUE(GameObject::Find("l_1101_uSeq/HP_right/Right")) << "the weapon keeps its place";

    // A proper sequence after the broken one shows that the failure left no state behind that
    // would disturb the linking.
    GameObject& a = MakeSequence(
        "A", R"({"name": "Timelines for Torch_l1101", "components": [{"type": "Engine.TimelineContainer"}]})");
    a.GetComponent<GetUSRootInfo_TA>()->arrChildObj = {{Prefab::Create("Torch"), "HP_right"}};
    Lua("res:PlayUSDataByName('A')");
    EXPECT_EQ(Affected(a, "Torch_l1101"), "HP_right/Torch_l1101") << "the next sequence is linked as ever";
}

TEST_F(CutScene, StageEventsActAndAStopUndoesTheAttachment) {
    Spawn(R"({"name": "Terrain", "components": [{"type": "Engine.Terrain", "heightmapPixelError": 50}]})");
    GameObject& story = Spawn(R"({"name": "Story", "components": [
        {"type": "Engine.Sequencer"}, {"type": "uSeqCamera_TA", "goCameras": ["@Wide", "@Near"]}, {"type": "uSeqVarFromTA"},
        {"type": "Engine.TimelineContainer", "affectedObject": "@Prop"},
        {"type": "USSwitchCamera_TA", "goUSeqVar": "@.", "goActiveCamera": "@Near"},
        {"type": "USSetPixelError_TA", "goSeqVarFromTA": "@.", "fPixelError": 2},
        {"type": "USAttachToParentEvent_TA", "fireTime": 1, "parentObject": "@Near", "newPosition": [0, 1, 0]},
        {"type": "USChangeMatFloatValueByLerp_TA", "duration": 2, "goMesh": "@Prop", "sPropertyName": "_A", "fEndValue": 8},
        {"type": "USChangeMatFloatValueByLerp_TA", "duration": 0, "goMesh": "@Prop", "sPropertyName": "_B", "fEndValue": 3}],
        "children": [{"name": "Wide"}, {"name": "Near", "active": false},
                     {"name": "Prop", "active": false, "components": [{"type": "Engine.MeshRenderer"}]}]})");
    // The test keeps the very material that the renderer shares, so it can read the values that
    // the events write without looking them up again.
    const auto material = std::make_shared<Material>(Shader::Find("Kavrix/Unlit"));
    story.GetComponentInChildren<Renderer>(true)->SetSharedMaterial(material);
    Sequencer& sequencer = *story.GetComponent<Sequencer>();
    sequencer.Play();
    // This brings the playhead to about one second: half-way through the blend of two seconds, 8 *
    // 1 / 2 = 4, and just past the attachment at 1.
    RunFrames(61);
    EXPECT_NEAR(material->GetFloat("_A"), 4, 0.01f);
    // A blend with no duration writes its end value at once, with no division by its length.
    EXPECT_EQ(material->GetFloat("_B"), 3);
    EXPECT_TRUE(GameObject::Find("Near/Prop"));
    EXPECT_FALSE(GameObject::Find("Wide"));
    EXPECT_EQ(FindObjectOfType<Terrain>()->heightmapPixelError, 2);
    // The earlier pixel error is remembered before 2 is set, so that it can be put back later.
    EXPECT_EQ(story.GetComponent<uSeqVarFromTA>()->fPrevPixelError, 50);
    RunSeconds(1.1f);
    EXPECT_NEAR(material->GetFloat("_A"), 8, 0.1f) << "the last step comes a frame short of the end";
    sequencer.Stop();
    // The stop hangs the prop back under its first parent, although the attachment event itself
    // was long over.
    EXPECT_TRUE(GameObject::Find("Story/Prop"));
}

// Quarter-second frames keep game time and playhead exact. Pauses let the game time run ahead of the playhead, so
// that the blend meets its end while the event still lasts.
TEST_F(CutScene, AMaterialBlendWritesItsEndOnceMoreAndStopsOnTheStepAfter) {
    // The blend of "_A" would end at 2.25 on the playhead, shortly before the sequence. That of
    // "_B" would need until 4.25 and cannot finish.
    GameObject& story = Spawn(R"({"components": [{"type": "Engine.Sequencer", "duration": 2.5},
        {"type": "USChangeMatFloatValueByLerp_TA", "fireTime": 0.25, "duration": 2, "goMesh": "@Prop", "sPropertyName": "_A", "fEndValue": 8},
        {"type": "USChangeMatFloatValueByLerp_TA", "fireTime": 0.25, "duration": 4, "goMesh": "@Prop", "sPropertyName": "_B", "fEndValue": 8}],
        "children": [{"name": "Prop", "active": false, "components": [{"type": "Engine.MeshRenderer"}]}]})");
    const auto material = std::make_shared<Material>(Shader::Find("Kavrix/Unlit"));
    story.GetComponentInChildren<Renderer>(true)->SetSharedMaterial(material);
    Sequencer& sequencer = *story.GetComponent<Sequencer>();
    // Quarters are exact in binary, so with this start each sum of steps is exact too, and the
    // values can be compared for equality.
    ASSERT_EQ(std::fmod(Time::preciseTime(), 0.25), 0) << "the clock stands on a quarter second";
    // During the paused frames the clock runs on but the playhead stands still. The one frame
    // played after them makes the blend catch up with the clock.
    const auto step = [&](int pausedFrames = 0) {
        if (pausedFrames > 0) sequencer.Pause();
        RunFrames(pausedFrames, 0.25f);
        sequencer.Play();
        RunFrames(1, 0.25f);
        return material->GetFloat("_A");
    };
    sequencer.Play();
    EXPECT_EQ(step(), 0) << "fired";
    // With the step checked next these make four quarters since the event fired: one of two
    // seconds, and half of 8.
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(step(), 4) << "half-way";
    // Three paused frames and one played add a full second, so the blend has had its two seconds.
    // The playhead is only at 1.5, and the event goes on.
    EXPECT_EQ(step(3), 8) << "at the end, the event lasting";
    // A value that the blend would not produce shows whether the next step writes to the material
    // at all.
    material->SetFloat("_A", -1);
    EXPECT_EQ(step(), 8) << "still blending on the step at the end";
    material->SetFloat("_A", -1);
    EXPECT_EQ(step(), -1) << "no more blending after it";

    while (sequencer.isPlaying()) RunFrames(1, 0.25f);
    // With the pause included, three seconds of game time pass between the event and the end of
    // the sequence at 2.5, so the value is 8 * 3 / 4 = 6. The playhead alone would give 4.5.
    EXPECT_EQ(material->GetFloat("_B"), 6) << "a blend that the sequence's end cuts short keeps its last value";
}

TEST_F(CutScene, ASoundKeepsStepWithThePlayhead) {
    GameObject& story = Spawn(R"({"components": [{"type": "Engine.Sequencer"},
        {"type": "Engine.TimelineContainer", "affectedObject": "@."}, {"type": "USPlayAudioEvent_TA", "fireTime": 1}]})");
    // The clip must outlast the latest position checked, or the source would stop by itself.
    story.GetComponent<USPlayAudioEvent_TA>()->audioClip = Tone{.seconds = 3}.Clip();
    Sequencer& sequencer = *story.GetComponent<Sequencer>();
    RunFrames();
    sequencer.SetRunningTime(2);
    // The spawned object has no audio source, so the event must have added one by now. The jump to
    // 2 alone does not make it play.
    const Handle<AudioSource> source = story.GetComponent<AudioSource>();
    EXPECT_FALSE(source->isPlaying());
    sequencer.Play();
    RunSeconds(0.5f);
    // The playhead is at 2.5 and the sound began at 1, so it must be 1.5 seconds in. Starting the
    // clip from its beginning would give 0.5.
    EXPECT_NEAR(source->time(), 1.5f, 0.05f);
    sequencer.Pause();
    RunSeconds(1);
    sequencer.Play();
    EXPECT_TRUE(source->isPlaying());
    // The second spent paused must not count, neither while waiting nor by a jump ahead on
    // resuming.
    EXPECT_NEAR(source->time(), 1.5f, 0.05f);
    sequencer.SetRunningTime(0.5f);
    // The playhead is now before the event's start at 1, so the sound has to fall silent although
    // the sequencer still runs.
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(CutScene, VariantsFollowTheLastGenderAndCanBeSwapped) {
    // The previous sequence is an "m" variant, and that alone decides which of the two Bow
    // sequences is picked. The transition between the groups is found by its name, Seq_IdleToBow.
    GameObject& scene = Spawn(
        R"({"components": [{"type": "uSeqVarFromTA", "goPrevSeq": "@Seq_m_Idle"}, {"type": "PlayuSeq_TA", "goScriptObj": "@."}],
        "children": [
            {"name": "IdleGroup", "children": [{"name": "Seq_m_Idle"}]},
            {"name": "Seq_IdleToBow", "active": false, "components": [{"type": "Engine.Sequencer"},
                {"type": "USSwitchCreateChar_TA", "seqTarget0": "@Seq_l_Bow", "seqTarget1": "@Seq_m_Bow", "goSaveCurrSeqObj": "@/"}]},
            {"name": "Bow", "children": [{"name": "Seq_l_Bow", "components": [{"type": "Engine.Sequencer"}]},
                                         {"name": "Seq_m_Bow", "components": [{"type": "Engine.Sequencer"}]}]}]})");
    const auto playing = [](const char* name) {
        return GameObject::Find(name)->GetComponent<Sequencer>()->isPlaying();
    };
    scene.GetComponent<PlayuSeq_TA>()->PlayUSeqByGroupName(*GameObject::Find("Bow"));
    RunFrames();
    EXPECT_TRUE(playing("Seq_m_Bow") && !playing("Seq_l_Bow"));
    scene.GetComponent<PlayuSeq_TA>()->SwitchUSeq();
    // No frame runs in between, so the swap has to stop one variant and start the other within the
    // call.
    EXPECT_TRUE(playing("Seq_l_Bow") && !playing("Seq_m_Bow"));
}

TEST_F(CutScene, TheRangeDiscFollowsTheScriptAndTheShiftedWheel) {
    // The stub returns a fixed place and keeps its argument, so the test can check both
    // directions: what the script is given and where the disc goes.
    Lua("PlayerObject = {GetPerformanceDrawSpherePos = function(mouse) seen = mouse return Engine.Vector3.New(3, 0, 4) "
        "end}");
    InputFeed::MouseMove({120, 80});
    const Transform& disc =
        Spawn(R"({"components": [{"type": "PerformanceDrawSphere", "isTraceMouse": true}]})").transform();
    const auto scroll = [&](float notches) { InputFeed::Wheel({0, notches}), RunFrames(); };
    // This first notch comes without Shift and must not change the size. Only the three after the
    // key press may count.
    scroll(1);
    InputFeed::KeyDown(KeyCode::LeftShift);
    for (const float notches : {-1.0f, 1.0f, 1.0f}) scroll(notches);
    // Width and depth change together, while the height stays at 1 and keeps the disc flat.
    EXPECT_EQ(disc.localScale(), (Vector3{14, 1, 14}));
    EXPECT_EQ(disc.position(), (Vector3{3, 0, 4}));
    EXPECT_EQ(Lua("return seen").As<Vector3>(), (Vector3{120, 80, 0}))
        << "the script gets the mouse, and nothing before it";
}

}  // namespace
}  // namespace kavrix::test
