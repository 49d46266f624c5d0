/*
 * Turns a source's clip, volume, pitch, pause and place into voices on the current device. Begin
 * opens a voice for the main clip or a one-shot, Refresh updates the ones still sounding, and both
 * take their numbers from Settings. Refresh runs once a frame for each source in the census, and
 * at once when the source's own pause or the background state changes. Setters such as SetVolume
 * only store a value, which is heard from the next Refresh.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/base/frame_hook.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

constexpr float kHighestPitch = 16;
constexpr std::size_t kMostOneShots = 64;  // of one source; the oldest gives way

}  // namespace

// Once a frame, after everything has moved, tells the device where the sounds are.
struct AudioSource::System {
    FrameHook hook{FramePhase::Effects, "audio", [] {
                       for (AudioSource* source : Census<AudioSource>::All()) source->Refresh();
                   }};
};

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    _clip = std::move(clip);
    _main = {};
    _startTime = 0;
}

void AudioSource::SetVolume(float volume) { _volume = Mathf::Clamp01(volume); }
// NaN becomes 0, which Settings treats as standing still.
void AudioSource::SetPitch(float pitch) { _pitch = std::isnan(pitch) ? 0 : pitch; }

float AudioSource::time() const { return _main.over() ? _startTime : static_cast<float>(_main.voice->time()); }

void AudioSource::SetTime(float seconds) {
    seconds = seconds > 0 ? seconds : 0;
    if (_main.over()) {
        _startTime = seconds;
    } else {
        // A voice cannot seek, so a new one replaces it, and starts paused if this source is. Past
        // the end of a clip that does not loop, Begin returns an empty playback and the clip
        // stops.
        _main = Begin(_clip, seconds, 1, _loop);
    }
}

bool AudioSource::isPlaying() const {
    return !_paused && !(_main.over() && std::ranges::all_of(_oneShots, &Playback::over));
}

void AudioSource::Play() {
    // Read before SetPaused clears `_paused`; otherwise a held clip would start over instead of
    // going on.
    const bool resumes = _paused && !_main.over();
    SetPaused(false);
    if (!resumes && CanPlay(_clip)) _main = Begin(_clip, std::exchange(_startTime, 0), 1, _loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!CanPlay(clip)) return;
    if (_oneShots.size() >= kMostOneShots) _oneShots.erase(_oneShots.begin());
    _oneShots.push_back(Begin(std::move(clip), 0, volumeScale, false));
}

void AudioSource::Stop() {
    _main = {};
    _oneShots.clear();
    _startTime = 0;
    _paused = false;
}

void AudioSource::OnEnable() {
    PerRun<System>();
    _running.Join(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    _running.Leave();
    Stop();
}

void AudioSource::OnApplicationPause(bool paused) {
    // Kept apart from `_paused`, so that coming back to the foreground does not resume a source
    // that Pause is holding.
    _inBackground = paused;
    Refresh();
}

bool AudioSource::CanPlay(const std::shared_ptr<AudioClip>& clip) const {
    if (!clip || !clip->data()) return false;
    if (!isActiveAndEnabled())
        EngineLog::Warning(Format("The audio source of \"{0}\" is disabled and cannot play.", name()));
    return isActiveAndEnabled();
}

AudioSource::Playback AudioSource::Begin(std::shared_ptr<AudioClip> clip, float from, float volumeScale, bool loop) {
    // 7 seconds into a looping clip of 3 is 1 second. Infinity is left alone, as fmod would make
    // it NaN, which slips past the check below.
    if (loop && std::isfinite(from)) from = std::fmod(from, clip->length());
    if (from >= clip->length()) return {};
    auto voice = AudioDevice::Current().Play({.sound = clip->data(),
                                              .from = from,
                                              .settings = Settings(volumeScale, loop),
                                              .important = priority < kDefaultPriority});
    return {std::move(clip), std::move(voice), volumeScale};
}

// With nothing to hold there is no pause, which would only silence later one-shots.
void AudioSource::SetPaused(bool paused) {
    // isPlaying is false while paused, so without `_paused ||` a second Pause would undo the
    // first.
    _paused = paused && (_paused || isPlaying());
    Refresh();
}

void AudioSource::Refresh() {
    // Ended shots go first, as the loop below needs a voice in each.
    std::erase_if(_oneShots, std::mem_fn(&Playback::over));
    for (const Playback& shot : _oneShots) shot.voice->Apply(Settings(shot.volumeScale, false));
    if (_main.over()) {
        _main = {};
    } else {
        _main.voice->Apply(Settings(1, _loop));
    }
}

VoiceSettings AudioSource::Settings(float volumeScale, bool loop) const {
    // A voice's pitch must be above 0, so a pitch of 0 or below is sent as 1 with the voice
    // paused; 20 is cut to 16.
    VoiceSettings settings{.pitch = _pitch > 0 ? std::min(_pitch, kHighestPitch) : 1,
                           .loop = loop,
                           .paused = _paused || _inBackground || AudioListener::pause() || !(_pitch > 0)};
    float gain = _mute ? 0 : _volume * volumeScale * AudioListener::volume();
    if (const float blend = Mathf::Clamp01(spatialBlend); blend > 0) {
        const Vector3 place = AudioListener::Locate(transform().position());
        // With a blend of 0.5 and an attenuation of 0.2 the gain is multiplied by 0.6.
        gain *= Mathf::Lerp(1, Attenuation(place.magnitude()), blend);
        const Vector3 direction = Vector3::Lerp(Vector3::forward(), place.normalized(), blend);
        // Otherwise the direction stays zero, which stands for a flat sound.
        if (IsFinite(direction)) settings.direction = direction;
    }
    settings.gain = Mathf::Clamp01(gain);
    return settings;
}

// Linear passes the range backwards to InverseLerp: from 1 to 5, a distance of 2 gives 0.75.
// Logarithmic gives 0.5 there and stays at 0.2 beyond 5. Distances up to `minDistance` have
// returned before, so InverseLerp is reached only when `maxDistance` is the larger of the two.
float AudioSource::Attenuation(float distance) const {
    if (distance <= minDistance) return 1;
    if (rolloffMode != AudioRolloffMode::Linear) return Mathf::Clamp01(minDistance / std::min(distance, maxDistance));
    return distance < maxDistance ? Mathf::InverseLerp(maxDistance, minDistance, distance) : 0;
}

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Extends<Behaviour>()
        .Property("clip", &AudioSource::clip, &AudioSource::SetClip, Script | Stored)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume, Script | Stored)
        .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch, Script | Stored)
        .Property("loop", &AudioSource::loop, &AudioSource::SetLoop, Script | Stored)
        .Property("mute", &AudioSource::mute, &AudioSource::SetMute, Script | Stored)
        .Field("playOnAwake", &AudioSource::playOnAwake, Script | Stored)
        .Field("priority", &AudioSource::priority, Script | Stored)
        .Field("spatialBlend", &AudioSource::spatialBlend, Script | Stored)
        .Field("rolloffMode", &AudioSource::rolloffMode, Script | Stored)
        .Field("minDistance", &AudioSource::minDistance, Script | Stored)
        .Field("maxDistance", &AudioSource::maxDistance, Script | Stored)
        .Property("time", &AudioSource::time, &AudioSource::SetTime)
        .Property("isPlaying", &AudioSource::isPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("PlayOneShot", &AudioSource::PlayOneShot)
        .Defaults(1.0f)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace kavrix
