/*
 * Plays flat sounds on one shared source and positional ones on a pool of cloned sources. A
 * request by id is tried at once and, if its sound is not ready, waits in a queue that `Update`
 * tries again until the sound plays or the wait runs out. A positional sound stays in the active
 * queue while `StepActive` takes it through its plays and pauses, and then its source goes to the
 * free queue for the next one. `Awake` has to come first, as it finds both the shared source and
 * the template for the clones.
 */
#include "presentation/audio/sound_player.h"

#include "content/resources/res_mgr.h"
#include "engine/audio/audio_source.h"
#include "engine/base/frame_time.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

constexpr std::size_t kMostSounds = 100;  // positional ones at a time, and requests tried in one frame
constexpr float kEndMargin = 0.1f;        // seconds
constexpr float kLongestWait = 1;

// A time scale of 0 counts as 1, so `Play3D` can divide by the result.
float PitchScale() { return Time::timeScale() != 0 ? Time::timeScale() : 1; }

// Takes up to kMostSounds entries from the front, and puts those that `keep` answers true for at the back.
template <class Entry, class Keep>
void Rotate(std::deque<Entry>& queue, Keep keep) {
    // The count is fixed before the loop, so an entry put back is not met twice in one call. With
    // 250 entries that all stay, the first call takes entries 1 to 100 and the next 101 to 200.
    for (std::size_t left = std::min(queue.size(), kMostSounds); left > 0; --left) {
        Entry entry = queue.front();
        queue.pop_front();
        // `keep` may change the entry; the changed copy is what goes back.
        if (keep(entry)) queue.push_back(entry);
    }
}

}  // namespace

bool SoundPlayer::Play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch) {
    if (!clip || !clip->alive()) return false;
    // A level of 0 plays nothing but still gives true, since the clip was there.
    if (const float level = master() * volume; level > 0) {
        _audio->SetPitch(pitch);
        _audio->PlayOneShot(clip, level);
    }
    return true;
}

void SoundPlayer::Play3D(const std::shared_ptr<AudioClip>& clip, Vector3 pos, float volume, float pitch,
                         float playLength, int playTimes, float playInterval) {
    const float level = master() * volume;
    // A sound over the limit is dropped, not queued. The negated test also turns away a NaN level.
    if (_activeSource3Ds.size() >= kMostSounds || !_audio3D || !(level > 0) || !clip || !clip->alive()) return;

    AudioSource& source = TakeSource3D();
    if (_cameraObj) pos.y = _cameraObj->transform().localPosition().y;
    source.transform().SetLocalPosition(pos);
    source.SetPitch(pitch * PitchScale());
    source.SetVolume(level);
    source.SetClip(clip);
    // `Awake` switches the template off and `StepActive` a finished source, so the object has to
    // be active before `Play`.
    source.gameObject().SetActive(true);
    source.Play();

    // A clip of 3 seconds at time scale 2 lasts 1.5 real seconds; started at 10, it is due at
    // 11.6.
    const float length = (playLength > 0 ? playLength : clip->length()) / std::abs(PitchScale());
    // This play is already taken off the count: 3 leaves 2 to come. A count of 0 or less plays
    // once.
    _activeSource3Ds.push_back({._startTime = 0,
                                ._dueTime = length + Time::realtimeSinceStartup() + kEndMargin,
                                ._source = source,
                                .playLength = length,
                                .playTimes = playTimes > 0 ? playTimes - 1 : playTimes,
                                .playInterval = playInterval});
}

void SoundPlayer::Play(int id, float volume, float pitch) {
    Request({.id = id, .startTime = Time::realtimeSinceStartup(), .volume = volume, .pitch = pitch});
}

void SoundPlayer::Play3D(int id, Vector3 pos, float volume, float pitch, float playLength, int playTimes,
                         float playInterval) {
    Request({id, true, pos, Time::realtimeSinceStartup(), volume, pitch, playLength, playTimes, playInterval});
}

void SoundPlayer::PlaySound(Handle<AudioSource> source) {
    if (!source) return;
    source->SetVolume(source->volume() * master());
    source->SetPitch(source->pitch() * PitchScale());
    source->Play();
}

void SoundPlayer::Awake() {
    DontDestroyOnLoad(gameObject());
    _audio = gameObject().GetOrAddComponent<AudioSource>();
    for (const Handle<Transform>& child : transform().children()) {
        // If no child has a source, `_audio3D` ends up null and `Play3D` does nothing.
        if (!(_audio3D = child->GetComponent<AudioSource>())) continue;
        child->gameObject().SetActive(false);
        break;
    }
}

void SoundPlayer::Start() { _cameraObj = GameObject::FindWithTag("MainCamera"); }

void SoundPlayer::Update() {
    const float now = Time::realtimeSinceStartup();
    // Active sounds go first, so one that ends now frees its source and its place under the limit
    // for a request tried in the same frame.
    Rotate(_activeSource3Ds, [&](ActiveInfo& sound) { return StepActive(sound, now); });
    // The try comes before the age test, so a sound that becomes ready late is still played on its
    // last turn.
    Rotate(_playSound,
           [&](const PlaySoundInfo& request) { return !TryPlay(request) && now - request.startTime < kLongestWait; });
}

AudioSource& SoundPlayer::TakeSource3D() {
    // Sources destroyed while they lay in the free queue are skipped here and forgotten.
    while (!_freeSource3Ds.empty()) {
        const Handle<AudioSource> source = _freeSource3Ds.front();
        _freeSource3Ds.pop_front();
        if (source) return *source;
    }
    GameObject& clone = Instantiate(_audio3D->gameObject(), &transform());
    clone.transform().SetLocalPose(Vector3::zero(), Quaternion::identity(), Vector3::one());
    return *clone.GetComponent<AudioSource>();
}

// False when the sound is over.
bool SoundPlayer::StepActive(ActiveInfo& sound, float now) {
    if (!sound._source) return false;
    // With a length of 2, an interval of 1 and a start at 10, the sound is due at 12.1, stops in
    // the first update after that, and starts again about a second later.
    if (sound._startTime > 0) {
        if (sound._startTime > now) return true;
        sound._source->Play();
        sound._dueTime = sound.playLength + now + kEndMargin;
        sound._startTime = 0;
        return true;
    }
    if (sound._dueTime >= now) return true;
    if (sound.playTimes <= 0) {
        _freeSource3Ds.push_back(sound._source);
        sound._source->gameObject().SetActive(false);
        return false;
    }
    sound._source->Stop();
    sound._startTime = sound.playInterval + now;
    --sound.playTimes;
    return true;
}

void SoundPlayer::Request(const PlaySoundInfo& request) {
    if (!TryPlay(request)) _playSound.push_back(request);
}

// True means that the request is done with, even if the volume or the limit kept it from being
// heard.
bool SoundPlayer::TryPlay(const PlaySoundInfo& request) {
    ResMgr& resources = ResMgr::Instance();
    if (!resources.IsSoundReady(request.id)) return false;
    const std::shared_ptr<AudioClip> clip = resources.GetSound(request.id);
    if (request.is3D) {
        Play3D(clip, request.pos, request.volume, request.pitch, request.playLength, request.playTimes,
               request.playInterval);
    } else {
        Play(clip, request.volume, request.pitch);
    }
    return true;
}

void SoundPlayer::Describe(Type<SoundPlayer>& type) {
    using Clip = const std::shared_ptr<AudioClip>&;
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("_isMain", &SoundPlayer::_isMain, Script | Stored)
        .Method("Play", Overload<Clip, float, float>(&SoundPlayer::Play))
        .Method("Play", Overload<int, float, float>(&SoundPlayer::Play))
        .Method("Play3D", Overload<Clip, Vector3, float, float, float, int, float>(&SoundPlayer::Play3D))
        .Method("Play3D", Overload<int, Vector3, float, float, float, int, float>(&SoundPlayer::Play3D))
        .Method("PlaySound", &SoundPlayer::PlaySound);
}

}  // namespace kavrix
