// The meadow's one cut-scene, "Greeting": three people of the yard walk up from the well to meet the traveller at
// the gate, and speak two lines; then the camera closes in on the one who plays the player. The story is a scene of
// its own, loaded beside the meadow, with the templates of its cast and its fanfare in the same bundle.
#include <string>

#include "sample_art/sound/track.h"
#include "sample_art/subjects.h"

namespace kavrix::art {
namespace {

// The templates of the cast, dressed in the villagers' figures and the barbarian's: the man and the woman of every
// career that the player may have, since the player's own career stands in for the warrior of that gender.
struct Role {
    const char* name;
    const char* figure;
    float scale;
};

constexpr Role kCast[] = {
    {"l_1101_uSeq", "rider", 1},     {"m_1101_uSeq", "herbalist", 1}, {"x_6101_uSeq", "barbarian", 1.15f},
    {"m_2101_uSeq", "herbalist", 1}, {"m_1102_uSeq", "herbalist", 1},
};

std::string Template(const Role& role) {
    const std::string scale = std::to_string(role.scale);
    return std::string(R"({"name": ")") + role.name + R"(", "prefab": "avatar/people:)" + role.figure +
           R"(.gltf", "transform": {"localScale": [)" + scale + ", " + scale + ", " + scale +
           R"(]}, "components": [{"type": "Engine.Animation", "playAutomatically": false, "clips": [
        {"name": "idle", "clip": "avatar/people:moves.gltf#idle"},
        {"name": "run", "clip": "avatar/people:moves.gltf#run"}]}]})";
}

// The yard is level at a height of 4, the well stands at (490, 240) and the gate opens to the west at x = 400. The
// root stands at the origin, so the cast's poses are in the map's own coordinates. A sequence's story is the first
// child of its object.
constexpr std::string_view kScene = R"({"objects": [
  {"name": "US_ROOT", "children": [{"name": "CommonObject", "active": false}], "components": [
    {"type": "US_Root", "Sequences": [{"SequenceName": "Greeting"}]},
    {"type": "uSeqVarInPJWndFromTA", "goWarriorMan": "l_1101_uSeq.prefab.json",
     "goWarriorWoman": "m_1101_uSeq.prefab.json", "goBarbarian": "x_6101_uSeq.prefab.json",
     "goSorcererWoman": "m_2101_uSeq.prefab.json", "goRangerWoman": "m_1102_uSeq.prefab.json"},
    {"type": "uSeqVarFromTA"}]},
  {"name": "Stories", "components": [
    {"type": "US_Child", "Sequences": {"SequenceName": "Greeting", "GameObj": "@Greeting", "Sequencer": "@Story"}}],
   "children": [{"name": "Greeting", "active": false, "components": [{"type": "GetUSRootInfo_TA"}], "children": [
     {"name": "Story", "components": [{"type": "Engine.Sequencer", "duration": 7}], "children": [
       {"name": "Timelines for US_ROOT", "children": [{"name": "Event Timeline", "children": [
         {"name": "USSwitchCharacter_TA", "components": [
           {"type": "USSwitchCharacter_TA", "fireTime": 5.4, "bNeedMainCharacter": true}]}]}]},
       {"name": "Timelines for l_1101_uSeq", "components": [{"type": "Engine.TimelineContainer"},
         {"type": "Engine.PlayClipEvent", "clip": "run"},
         {"type": "Engine.PlayClipEvent", "fireTime": 2.3, "clip": "idle", "fadeLength": 0.3},
         {"type": "Engine.PoseTimeline", "keys": [[0, [540, 4, 222], [0, 270, 0]], [2.4, [458, 4, 226], [0, 275, 0]]]}]},
       {"name": "Timelines for m_1101_uSeq", "components": [{"type": "Engine.TimelineContainer"},
         {"type": "Engine.PlayClipEvent", "clip": "run"},
         {"type": "Engine.PlayClipEvent", "fireTime": 2.3, "clip": "idle", "fadeLength": 0.3},
         {"type": "Engine.PoseTimeline", "keys": [[0, [505, 4, 243], [0, 270, 0]], [2.4, [452, 4, 241], [0, 270, 0]]]}]},
       {"name": "Timelines for x_6101_uSeq", "components": [{"type": "Engine.TimelineContainer"},
         {"type": "Engine.PlayClipEvent", "clip": "run"},
         {"type": "Engine.PlayClipEvent", "fireTime": 2.3, "clip": "idle", "fadeLength": 0.3},
         {"type": "Engine.PoseTimeline", "keys": [[0, [545, 4, 262], [0, 270, 0]], [2.4, [460, 4, 257], [0, 262, 0]]]}]},
       {"name": "Timelines for Voice", "components": [{"type": "Engine.TimelineContainer", "affectedObject": "@Voice"},
         {"type": "USPlayAudioEvent_TA", "fireTime": 2.5, "audioClip": "fanfare.wav"}]},
       {"name": "Timelines for MainCamera", "components": [{"type": "Engine.TimelineContainer"},
         {"type": "USSetMainCameraEvent", "position": [418, 30, 241], "rotation": [12, 90, 0], "fieldOfView": 50},
         {"type": "USSetMainCameraEvent", "fireTime": 2.5, "position": [418, 15, 241], "rotation": [0, 90, 0],
          "fieldOfView": 50},
         {"type": "USSetMainCameraEvent", "fireTime": 5.4, "position": [425, 14, 241], "rotation": [3, 90, 0],
          "fieldOfView": 55}]},
       {"name": "Timelines for Subtitles", "components": [{"type": "Engine.TimelineContainer"},
         {"type": "USChangeSubtitleEvent", "fireTime": 0.6, "duration": 2.2, "textID": 201,
          "fadeIn": {"keys": [[0, 0], [0.3, 1]]}, "fadeOut": {"keys": [[0, 0], [0.3, 1]]}},
         {"type": "USChangeSubtitleEvent", "fireTime": 3, "duration": 2.2, "textID": 202,
          "fadeIn": {"keys": [[0, 0], [0.3, 1]]}, "fadeOut": {"keys": [[0, 0], [0.3, 1]]}},
         {"type": "USChangeSubtitleEvent", "fireTime": 5.5, "duration": 1.5, "textID": 203,
          "fadeIn": {"keys": [[0, 0], [0.3, 1]]}}]}]},
     {"name": "Voice", "components": [{"type": "Engine.AudioSource", "playOnAwake": false, "spatialBlend": 0}]}]}]}
]}
)";

// Three rising notes of a horn over a held chord, as the people reach the gate.
Track Fanfare() {
    const Instrument horn{{1, 0.6f, 0.35f, 0.2f}, 0.04f, 1.2f};
    const Instrument pad{{1, 0.3f, 0.1f}, 0.3f, 3};
    Track track(1.8f);
    for (const int pitch : {55, 62, 67}) track.Play(pad, pitch, 0, 1.6f, 0.12f);
    float start = 0;
    for (const auto& [pitch, length] : {std::pair{67, 0.22f}, {71, 0.22f}, {74, 0.9f}}) {
        track.Play(horn, pitch, start, length, 0.4f);
        start += length;
    }
    track.Echo(0.18f, 0.2f);
    return track;
}

}  // namespace

void MakeStory(const ArtFolder& folder) {
    const auto write = [&](const std::string& path, std::string_view text) {
        folder.Write(path, ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    };
    const std::string bundle = "bundles/scene/meadow_story.bundle/";
    write(bundle + "Meadow_Story.scene.json", kScene);
    for (const Role& role : kCast) write(bundle + role.name + ".prefab.json", Template(role));
    folder.Write(bundle + "fanfare.wav", Fanfare().EncodeWav(0.5f));
}

}  // namespace kavrix::art
