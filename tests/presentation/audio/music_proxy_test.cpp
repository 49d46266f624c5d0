/*
 * Plays tracks through the main MusicProxy and judges them by ear. The tracks are tones of
 * different pitch, so the level at a frequency tells which one sounds and how loud. SetUp starts
 * "town" and stores its loudness in full, against which the tests compare after fades, muting,
 * cached bundles and failed loads.
 */
#include "presentation/audio/music_proxy.h"

#include "engine/audio/audio_source.h"
#include "engine/device/preferences.h"
#include "support/game/content_test.h"
#include "support/hearing.h"

namespace kavrix::test {
namespace {

constexpr float kTown = 300, kField = 500, kCave = 700, kBoss = 900;

class Music : public WithHearing<ContentTest> {
protected:
    void SetUp() override {
        Serve({{"bundles/music/cave.wav", Tone{kCave}.File()},
               {"bundles/music/boss.wav", Tone{kBoss}.File()},
               {"bundles/music/hollow.txt", "no clip"}});
        AddResources({{"Musics/town.wav", Tone{kTown}.File()}, {"Musics/field.wav", Tone{kField}.File()}});
        RunSeconds(0.2f);
        Spawn(R"({"components": [{"type": "MusicProxy", "_isMain": true}]})");
        ASSERT_TRUE(music().Play("town"));
        Listen(0.2f);
        full = Hear().Level(kTown);
        ASSERT_GT(full, 0.1f);
    }

    static MusicProxy& music() { return *MusicProxy::main(); }
    // The 1.2 s cover a fade-out and the fade-in after it; what is heard meanwhile is dropped.
    Recording AfterTheFades() { return Listen(1.2f), Hear(); }
    void AwaitBundle(const char* name) { Fetch(name), RunFrames(5); }
    int TimesLogged(const std::string& line) { return std::ranges::count(Logged(), line); }

    float full = 0;
};

TEST_F(Music, OneTrackFadesOutBeforeTheNextFadesIn) {
    // With the time scale at 0 the fades must go on although game time stands still.
    Lua(R"(Engine.Time.timeScale = 0; assert(MusicProxy.main:Play("field", 0.5)))");
    Listen(0.45f);
    // This window runs from 0.45 to 0.55 s, the middle of a one-second fade-out, so the level
    // averages half.
    const Recording halfway = Listen(0.1f);
    EXPECT_NEAR(halfway.Level(kTown), full / 2, full / 20);
    EXPECT_LT(halfway.Level(kField), kSilence);
    Listen(0.45f);
    EXPECT_LT(Listen(0.05f).Level(kField), full / 3);
    const Recording after = AfterTheFades();
    EXPECT_LT(after.Level(kTown), kSilence);
    EXPECT_NEAR(after.Level(kField), full / 2, 0.005f);

    EXPECT_TRUE(music().PlayPreMusic(1));
    EXPECT_NEAR(AfterTheFades().Level(kTown), full, 0.005f);
    // Passing true stops at once; false, as in the next test, lets the track fade.
    music().Stop(true);
    EXPECT_LT(Hear().Level(kTown), kSilence);
}

TEST_F(Music, AskingForTheTrackThatFadesOutKeepsIt) {
    const std::function<void()> beginnings[] = {[] { music().Stop(false); }, [] { music().Play("field"); },
                                                [] { music().Play(Tone{kField}.Clip()); }};
    for (const auto& beginFade : beginnings) {
        beginFade();
        Listen(0.5f);
        EXPECT_TRUE(music().Play("town"));
        EXPECT_NEAR(AfterTheFades().Level(kTown), full, 0.005f);
    }
}

TEST_F(Music, TheMasterVolumeIsHeardAndMuteLosesNothing) {
    MusicProxy::SetMasterVolume(1.5f);
    // 1.5 is clamped to 1, twice the volume at which full was measured. The Save below stores 0.25
    // without touching what sounds.
    EXPECT_NEAR(Hear().Level(kTown), 2 * full, 0.005f);
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 1);
    MusicProxy::Save(0.25f);
    EXPECT_NEAR(Hear().Level(kTown), 2 * full, 0.005f);

    music().SetMute(true);
    music().Play("field");
    EXPECT_LT(AfterTheFades().Level(kField), kSilence);
    music().SetMute(false);
    // The stored 0.25 is a quarter of the maximum, which sounded at 2 * full, hence full / 2.
    EXPECT_NEAR(Hear().Level(kField), full / 2, 0.005f);
}

TEST_F(Music, OnlyTheLatestBundleTrackPlaysAndIsCachedWhileItDoes) {
    EXPECT_TRUE(music().Play("music/boss"));
    EXPECT_TRUE(music().Play("music/cave"));
    AwaitBundle("music/cave");
    // The boss clip was asked for first but comes last, and must not push out the later choice.
    AwaitBundle("music/boss");
    EXPECT_NEAR(AfterTheFades().Level(kCave), full, 0.005f);

    for (const char* round : {"cached", "cleared"}) {
        SCOPED_TRACE(round);
        music().ClearCache();
        music().Play("town");
        AfterTheFades();
        if (round == std::string("cleared")) music().ClearCache();
        music().Play("music/cave");
        // The log is kept between rounds. The first round finds the clip in the cache, as clearing
        // spared it while it played; the second adds no hit, because the cache was cleared after
        // "town" took over.
        EXPECT_EQ(TimesLogged(" Play music use cache file :music/cave"), 1);
        AwaitBundle("music/cave");
        EXPECT_NEAR(AfterTheFades().Level(kCave), full, 0.005f);
    }
}

TEST_F(Music, ATrackThatCannotBeHadLeavesTheNamesAsTheyWere) {
    EXPECT_FALSE(music().Play("nowhere"));
    // A name that failed must not pass for the current track when it is asked for again.
    EXPECT_FALSE(music().Play("nowhere"));
    EXPECT_FALSE(music().PlayPreMusic(1));

    EXPECT_TRUE(music().Play("music/cave"));
    EXPECT_TRUE(music().Play("music/hollow"));
    AwaitBundle("music/hollow");
    EXPECT_NEAR(AfterTheFades().Level(kTown), full, 0.005f);
    EXPECT_FALSE(music().PlayPreMusic(1));

    EXPECT_TRUE(music().Play("music/cave"));
    AwaitBundle("music/cave");
    EXPECT_NEAR(AfterTheFades().Level(kCave), full, 0.005f);
}

TEST_F(Music, ATriggerStartsItsTrackUnlessItsVolumeIsZero) {
    // "town" comes second, so if volume 0 did not hold it back, it would win over "field".
    Spawn(R"({"components": [{"type": "MusicTrigger", "_musicName": "field"},
                             {"type": "MusicTrigger", "_musicName": "town", "_volume": 0}]})");
    EXPECT_NEAR(AfterTheFades().Level(kField), full, 0.005f);
}

}  // namespace
}  // namespace kavrix::test
