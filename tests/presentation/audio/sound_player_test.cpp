/*
 * Plays sounds and voices through their proxies and listens to the mix, telling clips apart by
 * pitch. The fixture puts a listener on the main camera and gives the SoundProxy a template source
 * as its first child, from which positional sounds get their own sources; the VoiceProxy has none.
 * On that stand the tests of volumes, hooks of lower layers, repeats, the limit on sources and
 * lookups by id.
 */
#include "app/shell/floor_wiring.h"
#include "content/content_hooks.h"
#include "content/resources/res_mgr.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/frame_time.h"
#include "engine/device/preferences.h"
#include "presentation/audio/music_proxy.h"
#include "presentation/audio/sound_proxy.h"
#include "support/game/content_test.h"
#include "support/hearing.h"
#include "ui/framework/wnd_form_hooks.h"

namespace kavrix::test {
namespace {

class SoundPlayers : public WithHearing<ContentTest> {
protected:
    SoundPlayers() {
        GameObject& camera = GameObject::Create();
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0, 5, 0});
        camera.AddComponent<AudioListener>();
        Spawn(R"({"components": [{"type": "SoundProxy", "_isMain": true}],
                  "children": [{"components": [{"type": "Engine.AudioSource", "spatialBlend": 1}]}]})");
        Spawn(R"({"components": [{"type": "VoiceProxy", "_isMain": true}]})");
        RunFrames();
    }

    static SoundProxy& sounds() { return *SoundProxy::main(); }
    // The template itself is a child too and is not counted.
    static int Clones() { return sounds().transform().childCount() - 1; }
};

TEST_F(SoundPlayers, EachPlayerHasAVolumeOfItsOwn) {
    Lua("SoundProxy.masterVolume = 2; VoiceProxy.masterVolume = 0.25");
    EXPECT_TRUE(sounds().Play(Tone{300}.Clip(), 1, 1));
    // Pitch 2 turns 500 Hz into 1000. The sound volume of 2 is clamped to 1, so a voice volume of
    // 0.25 gives a quarter of its level.
    EXPECT_TRUE(VoiceProxy::main()->Play(Tone{500}.Clip(), 1, 2));
    EXPECT_FALSE(sounds().Play(nullptr, 1, 1));
    VoiceProxy::main()->Play3D(Tone{700}.Clip(), {}, 1, 1, 0, 0, 0);
    const Recording mix = Hear();
    EXPECT_GT(mix.Level(300), 0.2f);
    EXPECT_NEAR(mix.Level(1000), mix.Level(300) / 4, 0.005f);
    EXPECT_LT(mix.Level(700), kSilence) << "it has no template";
    EXPECT_EQ(Preferences::GetFloat("SoundVolume"), 1);
    EXPECT_EQ(Preferences::GetFloat("VoiceVolume"), 0.25f);
}

TEST_F(SoundPlayers, TheLowerFloorsReachThePlayersThatThereAre) {
    ConnectFloors();
    AddResources({{"Musics/title.wav", Tone{500}.File()}});
    // There is no MusicProxy yet; this call must do nothing, which the single log line at the end
    // confirms.
    ContentHooks::Instance().clearMusicCache();

    Spawn(R"({"components": [{"type": "MusicProxy", "_isMain": true}]})");
    MusicProxy::main()->Play("title");
    ContentHooks::Instance().clearMusicCache();
    WndFormHooks::Instance().playClip(Tone{300}.Clip(), 1, 1);
    const Recording mix = Hear();
    EXPECT_GT(mix.Level(300), 0.1f);
    EXPECT_GT(mix.Level(500), 0.05f);
    EXPECT_THAT(Logged(), testing::Contains("MusicProxy Clear Audio Cache Finish").Times(1));
}

TEST_F(SoundPlayers, StoredVolumesAreClampedAndAnEarlyWriteIsNotLost) {
    SoundProxy::Save(2);
    MusicProxy::Save(0.1f);
    // A value above 1 holds until it is read back from the preferences after the restart.
    EXPECT_EQ(SoundProxy::masterVolume(), 2);
    Preferences::Save();
    RestartEngine();
    EXPECT_EQ(SoundProxy::masterVolume(), 1);
    // The first access to this volume after the restart is a write; the stored 0.1 must not
    // overwrite it.
    MusicProxy::SetMasterVolume(0.5f);
    EXPECT_EQ(MusicProxy::masterVolume(), 0.5f);
}

TEST_F(SoundPlayers, APositionalSoundIsCutRepeatedAndHeardFromItsSide) {
    Time::SetTimeScale(2);
    // The time scale of 2 doubles the pitch, so 300 Hz is heard as 600, and halves the 0.8 s of a
    // play to 0.4.
    sounds().Play3D(Tone{300, 4}.Clip(), {-1, 0, 0}, 1, 1, 0.8f, 2, 0.5f);
    // Child 0 is the template, child 1 the first source made from it. The position is relative to
    // the camera, whose height of 5 is added.
    EXPECT_EQ(sounds().transform().GetChild(1).localPosition(), (Vector3{-1, 5, 0}));
    const Recording first = Hear();
    EXPECT_GT(first.Left(600), 3 * first.Right(600));

    // Each play lasts 0.4 s and its margin of 0.1 s, and the pause between them 0.5 s.
    std::string heard;
    for (int i = 0; i < 6; ++i) {
        // Samples begin 0.3 s apart: two fall into a play and one into the silence after it, twice
        // over.
        heard += Listen(0.05f).Level(600) > 0.02f ? '#' : '.';
        Listen(0.25f);
    }
    EXPECT_EQ(heard, "##.##.");
    EXPECT_FALSE(sounds().transform().GetChild(1).gameObject().activeSelf());
}

TEST_F(SoundPlayers, AtMostAHundredSourcesAreMadeAndThenReused) {
    const auto clip = Tone{.seconds = 0.1f}.Clip();
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 101; ++i) sounds().Play3D(clip, {}, 0.01f, 1, 0, 0, 0);
        EXPECT_EQ(Clones(), 100);
        EXPECT_GT(Listen(0.1f).Level(440), 0.05f);
        // Destroying a source from outside leaves a gap, which the second round has to fill to
        // reach 100 again.
        DestroyImmediate(sounds().transform().GetChild(1).gameObject());
        Listen(0.2f);
    }
}

TEST_F(SoundPlayers, ASoundByIdWaitsOneSecondForItsClip) {
    Serve({{"bundles/sound.bundle/hit.wav", Tone{500}.File()},
           {"bundles/sound.bundle/late.wav", Tone{700}.File()},
           {"design/AudioDataPacket.xml", R"(<root>
                <audio id="1" BundleName="click"/><audio id="2" BundleName="hit"/><audio id="3" BundleName="late"/>
            </root>)"}});
    AddResources({{"Sounds/click.wav", Tone{300}.File()}});
    LoadDesignTables();

    Lua("SoundProxy.main:Play(3, 1, 1)");
    // One frame of 1.1 s outlasts the second that sound 3 may wait.
    RunFrames(1, 1.1f);
    Lua(R"(SoundProxy.main:Play(1, 1, 1); SoundProxy.main:Play(99, 1, 1)
           SoundProxy.main:Play3D(2, Engine.Vector3.New(1, 0, 0), 1, 1, 0, 1, 0))");
    ResMgr& resources = ResMgr::Instance();
    const auto ready = [&] {
        return resources.IsSoundReady(1) && resources.IsSoundReady(2) && resources.IsSoundReady(3);
    };
    // Waiting for all three clips shows that 3 is silent because it came too late, not because it
    // is missing. The step of 0 keeps the wait from using up the second of the others.
    ASSERT_TRUE(RunUntil(ready, 0));
    const Recording mix = Hear();
    EXPECT_GT(mix.Level(300), 0.1f);
    EXPECT_GT(mix.Right(500), 3 * mix.Left(500));
    EXPECT_LT(mix.Level(700), kSilence);

    // GetSound must still hand out the clip after the unloading that follows a change of map.
    resources.UnloadAssetAfterChangeMap();
    EXPECT_EQ(Lua("return ResMgr.Instance:GetSound(2).name").ToString(), "hit");
}

}  // namespace
}  // namespace kavrix::test
