// The background music: one looping track at a time, faded out and in on the real-time clock. A component of the start
// scene that lives for the run.
#pragma once

#include <map>
#include <optional>

#include "engine/scene/behaviour.h"

namespace kavrix {

class AssetBundleOP;
class AudioClip;
class AudioSource;

class MusicProxy : public Behaviour {
public:
    static constexpr const char* CPrefKey_MusicVolume = "MusicVolume";

    static Handle<MusicProxy> main();
    // The playing track follows a change on its next frame.
    static float masterVolume();
    static void SetMasterVolume(float volume);
    // Stores the volume as it is; the playing track keeps its own until the next fade or change.
    static void Save(float newVolume);

    // A cached track, else the built-in resource "Musics/<name>", else the bundle of that name. False for a name that
    // is none of these; true says nothing about a bundle that has yet to arrive.
    bool Play(std::string name, float volume = 1);
    // The clip starts once the present track has faded out; `bundleOP` is held until then.
    bool Play(std::shared_ptr<AudioClip> clip, float volume = 1, std::shared_ptr<AssetBundleOP> bundleOP = nullptr);
    bool PlayPreMusic(float volume) { return Play(_names.previous, volume); }
    // A queued track still starts.
    void Stop(bool forced);
    void SetMute(bool mute);
    // Lets go of the cached tracks, but for the one on the source and the queued one.
    void ClearCache();

    // Counts the accepted plays by name.
    std::uint32_t musicMask() const { return _musicMask; }

    bool _isMain = false;

    static void Describe(Type<MusicProxy>& type);

private:
    enum class Fade { None, EFadeOut, EFadeIn };
    struct AudioClipCache {
        std::shared_ptr<AssetBundleOP> BundleOP;
        std::shared_ptr<kavrix::AudioClip> AudioClip;
    };
    struct TrackNames {
        std::string current;
        std::string previous;
    };
    struct MusicBundlePlayer;

    void Awake() override;
    void Update() override;

    MusicProxy& cacheOwner();
    std::shared_ptr<AudioClip> FindAtHand(const std::string& name);
    void StepFadeOut(float seconds);
    void StartNextClip();
    void StepFadeIn(float seconds);
    void EndTrack(bool atOnce);
    void KeepTrack();
    void ApplyVolume(float fade);
    void SetVolume(float volume);

    Handle<AudioSource> _audio;
    float _volume = 1;
    std::optional<std::uint32_t> _volumeMask;  // the last change of the master volume that was applied
    bool _mute = false;
    float _muteVolume = 1;
    float _realTime = 0;

    Fade _fadeMode = Fade::None;
    float _fadeTime = 0;  // left of a fade-out, done of a fade-in
    float _fadeIntervalIn = 0.1f;
    float _fadeIntervalOut = 1;  // 0 or less switches both fades off

    std::shared_ptr<AudioClip> _nextClip;
    std::shared_ptr<AssetBundleOP> _nextClipBundleOP;
    float _nextVolume = 1;

    std::map<std::string, AudioClipCache> _CachedAudio;  // by clip name
    std::uint32_t _musicMask = 0;
    TrackNames _names;
    std::optional<TrackNames> _namesBeforeLoad;  // what a bundle that fails goes back to
};

// Starts a named track on the main player when its scene starts.
class MusicTrigger : public Behaviour {
public:
    static void Describe(Type<MusicTrigger>& type);

private:
    void Start() override;

    int _musicID = 0;
    std::string _musicName;
    float _volume = 1;
};

}  // namespace kavrix
