#include "presentation/audio/music_proxy.h"

#include "content/resources/asset_bundle_manager.h"
#include "core/vq_debug.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/base/frame_time.h"
#include "engine/reflect/type.h"
#include "presentation/audio/stored_volume.h"

namespace kavrix {
namespace {

struct SharedMusic {
    Handle<MusicProxy> main;
    StoredVolume volume{MusicProxy::CPrefKey_MusicVolume};
    std::uint32_t volumeMask = 0;  // counts the changes of the volume
};

SharedMusic& Shared() { return PerRun<SharedMusic>(); }

std::string ClipNameOf(const std::string& track) { return track.substr(track.rfind('/') + 1); }

}  // namespace

// Waits for the bundle of one track.
struct MusicProxy::MusicBundlePlayer {
    Handle<MusicProxy> _proxy;
    std::string _name;
    float _volume;
    std::uint32_t _mask;

    void CBLoadPrefab(std::shared_ptr<AssetBundleOP> bundleOP) const {
        if (!_proxy || _proxy->_musicMask != _mask) return;
        const std::optional<TrackNames> before = std::exchange(_proxy->_namesBeforeLoad, std::nullopt);
        const auto clip = bundleOP ? bundleOP->Load<AudioClip>(_name) : nullptr;
        if (!_proxy->Play(clip, _volume, bundleOP)) {
            if (before) _proxy->_names = *before;
            return;
        }
        VQDebug::LogFormat("MusicBundlePlayer:CBLoadPrefab Cache BundleOP {0}", _name);
        _proxy->cacheOwner()._CachedAudio[_name] = {std::move(bundleOP), clip};
    }
};

Handle<MusicProxy> MusicProxy::main() { return Shared().main; }
float MusicProxy::masterVolume() { return Shared().volume.Get(); }
void MusicProxy::Save(float newVolume) { Shared().volume.Save(newVolume); }

void MusicProxy::SetMasterVolume(float volume) {
    if (Shared().volume.Set(volume)) ++Shared().volumeMask;
}

bool MusicProxy::Play(std::string name, float volume) {
    if (name.empty()) return false;
    if (name == _names.current) {
        if (_audio->isPlaying() && _audio->clip() && _audio->clip()->name() == ClipNameOf(name)) KeepTrack();
        return true;
    }
    if (const auto clip = FindAtHand(name)) {
        Play(clip, volume);
        _namesBeforeLoad.reset();
    } else {
        VQDebug::Log(" Play music use bundle file :" + name);
        const MusicBundlePlayer pending{this, ClipNameOf(name), volume, _musicMask + 1};
        if (!AssetBundleManager::Request(name, std::bind_front(&MusicBundlePlayer::CBLoadPrefab, pending)))
            return false;
        // A track that was still on its way will never play now, so it is nothing to go back to.
        if (!_namesBeforeLoad) _namesBeforeLoad = _names;
    }
    _names = {std::move(name), _names.current};
    ++_musicMask;
    return true;
}

bool MusicProxy::Play(std::shared_ptr<AudioClip> clip, float volume, std::shared_ptr<AssetBundleOP> bundleOP) {
    if (!clip || !clip->alive()) return false;
    if (_audio->isPlaying() && _audio->clip() == clip) {
        KeepTrack();
        return true;
    }
    _nextVolume = volume;
    _nextClip = std::move(clip);
    _nextClipBundleOP = std::move(bundleOP);
    EndTrack(!_audio->isPlaying());
    return true;
}

void MusicProxy::Stop(bool forced) {
    if (!_audio->isPlaying()) return;
    _names.current.clear();
    if (_namesBeforeLoad) _namesBeforeLoad->current.clear();
    EndTrack(forced);
}

void MusicProxy::SetMute(bool mute) {
    if (mute == _mute) return;
    const float volume = mute ? _audio->volume() : _muteVolume;
    _mute = mute;
    SetVolume(volume);
}

void MusicProxy::ClearCache() {
    std::erase_if(_CachedAudio, [this](const auto& entry) {
        const auto is = [&](const std::shared_ptr<AudioClip>& clip) { return clip && clip->name() == entry.first; };
        return !is(_audio->clip()) && !is(_nextClip);
    });
    VQDebug::Log("MusicProxy Clear Audio Cache Finish");
}

void MusicProxy::Awake() {
    _audio = GetComponent<AudioSource>();
    if (!_audio) {
        _audio = gameObject().AddComponent<AudioSource>();
        _audio->priority = 0;
    }
    _audio->SetLoop(true);
    DontDestroyOnLoad(gameObject());
    if (_isMain) Shared().main = this;
}

void MusicProxy::Update() {
    const float now = Time::realtimeSinceStartup();
    const float seconds = now - std::exchange(_realTime, now);
    if (_fadeMode == Fade::EFadeOut) StepFadeOut(seconds);
    if (_nextClip && !_audio->isPlaying()) StartNextClip();
    if (_fadeMode == Fade::EFadeIn) StepFadeIn(seconds);
    if (_volumeMask != Shared().volumeMask) ApplyVolume(1);
}

MusicProxy& MusicProxy::cacheOwner() { return main() ? *main() : *this; }

// A cached clip is gone when its bundle was dropped with its assets, as at a reload of the manifest.
std::shared_ptr<AudioClip> MusicProxy::FindAtHand(const std::string& name) {
    const auto& cache = cacheOwner()._CachedAudio;
    if (const auto cached = cache.find(ClipNameOf(name)); cached != cache.end() && cached->second.AudioClip->alive()) {
        VQDebug::Log(" Play music use cache file :" + name);
        return cached->second.AudioClip;
    }
    auto builtIn = Resources::Load<AudioClip>("Musics/" + name);
    if (builtIn) VQDebug::Log(" Play music use resource file :" + name);
    return builtIn;
}

void MusicProxy::StepFadeOut(float seconds) {
    _fadeTime -= seconds;
    if (_fadeTime > 0) return ApplyVolume(_fadeTime / _fadeIntervalOut);
    _volumeMask = Shared().volumeMask;
    EndTrack(true);
}

void MusicProxy::StartNextClip() {
    _audio->SetClip(std::exchange(_nextClip, nullptr));
    _nextClipBundleOP = nullptr;
    _volume = _nextVolume;
    const bool fades = _fadeIntervalOut > 0;
    _fadeMode = fades ? Fade::EFadeIn : Fade::None;
    _fadeTime = 0;
    ApplyVolume(fades ? 0 : 1);
    _audio->Play();
}

void MusicProxy::StepFadeIn(float seconds) {
    _fadeTime += seconds;
    if (_fadeTime < _fadeIntervalIn) return ApplyVolume(_fadeTime / _fadeIntervalIn);
    _fadeMode = Fade::None;
    ApplyVolume(1);
}

void MusicProxy::EndTrack(bool atOnce) {
    if (atOnce || !(_fadeIntervalOut > 0)) {
        _fadeMode = Fade::None;
        _audio->Stop();
    } else {
        _fadeMode = Fade::EFadeOut;
        _fadeTime = _fadeIntervalOut;
    }
}

// Turns a fade-out into a fade-in from the level that it had reached, and forgets what was to follow.
void MusicProxy::KeepTrack() {
    if (_fadeMode != Fade::EFadeOut) return;
    _fadeMode = Fade::EFadeIn;
    _fadeTime = _fadeIntervalIn * _fadeTime / _fadeIntervalOut;
    _nextClip = nullptr;
    _nextClipBundleOP = nullptr;
}

void MusicProxy::ApplyVolume(float fade) {
    _volumeMask = Shared().volumeMask;
    SetVolume(masterVolume() * _volume * fade);
}

void MusicProxy::SetVolume(float volume) {
    if (_mute) _muteVolume = volume;
    _audio->SetVolume(_mute ? 0 : volume);
}

void MusicProxy::Describe(Type<MusicProxy>& type) {
    type.Extends<Behaviour>()
        .Field("_isMain", &MusicProxy::_isMain, Script | Stored)
        .Field("_fadeIntervalIn", &MusicProxy::_fadeIntervalIn, Stored)
        .Field("_fadeIntervalOut", &MusicProxy::_fadeIntervalOut, Stored)
        .StaticProperty("main", &main)
        .StaticProperty("masterVolume", &masterVolume, &SetMasterVolume)
        .Static("Save", &Save)
        .Property("musicMask", &MusicProxy::musicMask)
        .Method("Play", Overload<std::shared_ptr<AudioClip>, float, std::shared_ptr<AssetBundleOP>>(&MusicProxy::Play))
        .Defaults(1.0f, nullptr)
        .Method("Play", Overload<std::string, float>(&MusicProxy::Play))
        .Defaults(1.0f)
        .Method("PlayPreMusic", &MusicProxy::PlayPreMusic)
        .Method("Stop", &MusicProxy::Stop)
        .Method("SetMute", &MusicProxy::SetMute);
}

void MusicTrigger::Start() {
    if (MusicProxy::main() && _volume > 0) MusicProxy::main()->Play(_musicName, _volume);
}

void MusicTrigger::Describe(Type<MusicTrigger>& type) {
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("_musicID", &MusicTrigger::_musicID, Stored)
        .Field("_musicName", &MusicTrigger::_musicName, Stored)
        .Field("_volume", &MusicTrigger::_volume, Stored);
}

}  // namespace kavrix
