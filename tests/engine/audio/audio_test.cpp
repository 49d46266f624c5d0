/*
 * Plays generated tones through audio sources and measures, in a recording of the output, how
 * strong each frequency is. Tones of different pitch can thus be told apart while they sound
 * together. Listening also moves playback forward, so the order and length of the listening calls
 * decide where a source stands at each check. The last tests pass odd values and damaged files,
 * after which the output must still be finite.
 */
#include <random>

#include "engine/assets/resources.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/audio/sound_data.h"
#include "support/hearing.h"
#include "support/served_content.h"

namespace kavrix::test {
namespace {

class Sound : public WithHearing<> {
protected:
    // The source belongs to a new game object, which keeps it alive after this returns; callers
    // only borrow the reference.
    static AudioSource& Playing(const Tone& tone, bool loop = false) {
        auto& source = GameObject::Create().AddComponent<AudioSource>();
        source.SetClip(tone.Clip());
        source.SetLoop(loop);
        source.Play();
        return source;
    }
};

TEST_F(Sound, VolumeMuteAndPitchAreHeard) {
    AudioSource& source = Playing({}, true);
    const float full = Hear().Level(440);
    ASSERT_GT(full, 0.2f);

    source.SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    // Half the source's volume times half the listener's leaves a quarter.
    EXPECT_NEAR(Hear().Level(440), full / 4, 0.01f);

    // Double pitch moves the tone from 440 to 880 Hz, and nothing may remain at 440.
    source.SetPitch(2);
    const Recording faster = Hear();
    EXPECT_NEAR(faster.Level(880), full / 4, 0.01f);
    EXPECT_LT(faster.Level(440), kSilence);

    source.SetMute(true);
    EXPECT_LT(Hear().Level(880), kSilence);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(Sound, OneShotsOverlapAndEndWithTheirSource) {
    AudioSource& source = Playing({.hertz = 300, .seconds = 5});
    source.PlayOneShot(Tone{.hertz = 500, .seconds = 0.2f}.Clip());
    source.PlayOneShot(Tone{.hertz = 700, .seconds = 5}.Clip(), 0.5f);
    const Recording all = Hear();
    EXPECT_NEAR(all.Level(500), all.Level(300), 0.01f);
    EXPECT_NEAR(all.Level(700), all.Level(300) / 2, 0.01f);

    // The one-shot of 0.2 s is over by now, while the one of 5 s goes on.
    const Recording later = Hear();
    EXPECT_LT(later.Level(500), kSilence);
    EXPECT_GT(later.Level(700), 0.1f);

    source.gameObject().SetActive(false);
    EXPECT_LT(Hear().Level(700), kSilence);
    source.gameObject().SetActive(true);
    EXPECT_GT(Hear().Level(300), 0.2f) << "it plays on awake";
    source.clip()->Unload();
    EXPECT_LT(Hear().Level(300), kSilence);
}

TEST_F(Sound, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    Transform& ears = GameObject::Create().AddComponent<AudioListener>().transform();
    for (const int channels : {1, 2}) {
        AudioSource& source = Playing({.channels = channels}, true);
        source.spatialBlend = 1;
        source.minDistance = 2;
        source.transform().SetPosition({12, 0, 0});
        // The source is 2 units away, just its minDistance, and on the right, so this recording is
        // the full level for the next check.
        ears.SetLocalPose({10, 0, 0}, {}, Vector3::one());
        const Recording near = Hear();
        EXPECT_GT(near.Right(440), 3 * near.Left(440));

        // Now 8 units away with a minDistance of 2, which gives 2/8, a quarter. The half turn
        // moves the sound to the left ear.
        ears.SetLocalPose({4, 0, 0}, Quaternion::Euler(0, 180, 0), Vector3::one());
        EXPECT_NEAR(Hear().Left(440), near.Right(440) / 4, 0.01f);

        source.rolloffMode = AudioRolloffMode::Linear;
        // The distance of 8 now equals maxDistance, where the linear fade reaches zero.
        source.maxDistance = 8;
        EXPECT_LT(Hear().Level(440), kSilence);
        source.Stop();
    }
}

TEST_F(Sound, LongMusicIsStreamedAndLoopsWithoutAGap) {
    for (const bool ogg : {false, true}) {
        AudioSource& source = Playing({.seconds = 11, .channels = 2, .ogg = ogg}, true);
        EXPECT_TRUE(source.clip()->data()->streamed());
        // These 10 s and the 2 s after them pass the end at 11 s, so the source then stands at 1
        // s. At 440 Hz the clip holds 4840 whole waves, so a right loop joins in phase.
        Listen(10);
        // A gap of even a few samples would put the two halves out of phase.
        EXPECT_NEAR(Listen(2).Level(440), 0.5f, 0.02f) << "ogg " << ogg;
        EXPECT_NEAR(source.time(), 1, 0.05f);
        source.Stop();
    }
}

TEST_F(Sound, MusicIsHeardWhenTheDeviceIsFull) {
    const auto clip = Tone{.hertz = 700}.Clip();
    // Fills the device with voices at zero volume, each of which must still count as playing.
    for (int i = 0; i < 300; ++i) {
        auto& noise = GameObject::Create().AddComponent<AudioSource>();
        noise.PlayOneShot(clip, 0);
        ASSERT_TRUE(noise.isPlaying());
    }
    AudioSource& music = Playing({});
    music.priority = 0;
    // Playing has already started it once, before the priority was set, so it is started again.
    music.Play();
    EXPECT_GT(Hear().Level(440), 0.2f);
}

TEST_F(Sound, EveryKindOfVoiceKeepsTheSameTime) {
    for (const bool silent : {false, true}) {
        if (silent) Provide<AudioDevice>(std::make_shared<SilentAudioDevice>());
        for (const float length : {3.0f, 12.0f}) {
            SCOPED_TRACE(testing::Message() << "silent " << silent << ", length " << length);
            AudioSource& source = Playing({.seconds = length});
            Listen(0.5f);
            source.Pause();
            Listen(0.3f);
            EXPECT_FALSE(source.isPlaying());
            EXPECT_NEAR(source.time(), 0.5f, 0.04f);

            // For a length of 3 this starts at 1 s. The engine's pause adds nothing, and 0.9 s at
            // double pitch adds 1.8, which gives 2.8. The next 0.2 s would add 0.4 but only 0.2 is
            // left, so the source ends and its time returns to 0.
            source.SetTime(length - 2);
            source.Play();
            engine->NotifyPause(true);
            Listen(0.3f);
            engine->NotifyPause(false);
            source.SetPitch(2);
            Listen(0.9f);
            EXPECT_NEAR(source.time(), length - 0.2f, 0.05f);
            EXPECT_TRUE(source.isPlaying());
            Listen(0.2f);
            EXPECT_FALSE(source.isPlaying());
            EXPECT_EQ(source.time(), 0);
        }
    }
}

// With a sound card this runs its feeder thread; ALSOFT_DRIVERS=null stands in for one.
TEST_F(Sound, TheDefaultDevicePlaysAStreamToItsEndAndMayEndBeforeItsVoices) {
    Provide<AudioDevice>(AudioDevice::OpenDefault());
    AudioListener::SetVolume(0);
    AudioSource& source = Playing({.seconds = 11, .ogg = true});
    // Leaves 0.8 s of the stream to play.
    source.SetTime(10.2f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(RunUntil([&] { return !source.isPlaying(); }));

    source.Play();
    // Swaps the device while a voice of the old one is still playing. The new device must work,
    // and the muted source must not disturb what is heard.
    Provide<AudioDevice>(speakers);
    AudioListener::SetVolume(1);
    source.SetMute(true);
    Playing({.hertz = 700});
    EXPECT_GT(Hear().Level(700), 0.2f);
}

TEST_F(Sound, ScriptsLoadClipsAndCannotBreakASource) {
    AddResources({{"Sounds/a.wav", Tone{.seconds = 0.5f}.File()}, {"b.ogg", Tone{.ogg = true}.File()}});
    EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("b")->length(), 1);
    Lua(R"(source = Engine.GameObject.New("s"):AddComponent(Engine.AudioSource)
           source.clip = Engine.Resources.Load("Sounds/a")
           assert(source.clip.length == 0.5))");
    // Each value goes to each member, and to a one-shot as its volume. Lua's 0/0 is not a number,
    // and one such value in the mix would show as a level that is not finite.
    for (const char* bad : {"0/0", "math.huge", "-math.huge", "1e30", "-1", "0"}) {
        for (const char* member : {"time", "pitch", "volume", "spatialBlend", "minDistance", "maxDistance"}) {
            Lua(std::string("source.loop = not source.loop; source:Play(); source.") + member + " = " + bad +
                "; source:PlayOneShot(source.clip, " + bad + "); source:PlayOneShot(nil)");
            EXPECT_TRUE(std::isfinite(Listen(kFrame).Level(440)));
        }
    }
}

TEST_F(Sound, ADamagedFileIsRefusedOrPlaysWhatIsLeft) {
    AddResources({{"text.wav", "no sound"}, {"surround.wav", Tone{.channels = 6}.File()}});
    EXPECT_EQ(Resources::Load("text"), nullptr);
    ExpectError("not a WAV or Ogg file");
    EXPECT_EQ(Resources::Load("surround"), nullptr);
    ExpectError("one or two channels");

    auto& source = GameObject::Create().AddComponent<AudioSource>();
    source.SetLoop(true);
    std::mt19937 random(7);
    for (const Tone& tone : {Tone{.seconds = 0.01f}, Tone{.seconds = 11}, Tone{.seconds = 11, .ogg = true}}) {
        const std::string whole = tone.File();
        for (int round = 0; round < 60; ++round) {
            // A fresh copy each round, so damage does not add up. Odd rounds hit one of the first
            // 44 bytes and even rounds any byte; every third round also cuts the file, perhaps to
            // nothing.
            Bytes file(whole.begin(), whole.end());
            file[random() % (round % 2 ? 44 : file.size())] = random();
            if (round % 3 == 0) file.resize(random() % file.size());
            try {
                source.SetClip(std::make_shared<AudioClip>(SoundData::FromFile(file)));
            } catch (const std::runtime_error&) {
                // A refused file leaves the source with the clip it had before.
                continue;
            }
            source.Play();
            EXPECT_TRUE(std::isfinite(Listen(kFrame).Level(440)));
        }
    }
}

}  // namespace
}  // namespace kavrix::test
