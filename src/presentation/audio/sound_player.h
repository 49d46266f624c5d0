// What the players of sound effects and of voice lines share: flat one-shots on the object's own source, and positional
// sounds on pooled clones of the first child that has a source. All times are real times.
#pragma once

#include <deque>

#include "engine/scene/behaviour.h"

namespace kavrix {

class AudioClip;
class AudioSource;

class SoundPlayer : public Behaviour {
public:
    // False only without a clip.
    bool Play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch);
    // `playLength` cuts each play, if above 0; `playTimes` counts all plays, with `playInterval` seconds between them.
    // The sound is placed at the main camera's height.
    void Play3D(const std::shared_ptr<AudioClip>& clip, Vector3 pos, float volume, float pitch, float playLength,
                int playTimes, float playInterval);

    // By design id. A sound that is not loaded yet is waited for, for a second at the most.
    void Play(int id, float volume, float pitch);
    void Play3D(int id, Vector3 pos, float volume, float pitch, float playLength, int playTimes, float playInterval);

    // Plays somebody else's source, and leaves the master volume and the time scale multiplied into it.
    void PlaySound(Handle<AudioSource> source);

    bool _isMain = false;

    static void Describe(Type<SoundPlayer>& type);

protected:
    void Awake() override;

private:
    struct ActiveInfo {
        float _startTime;  // of the next repeat; 0 while it plays
        float _dueTime;
        Handle<AudioSource> _source;
        float playLength;
        int playTimes;  // still to come
        float playInterval;
    };
    struct PlaySoundInfo {
        int id;
        bool is3D;
        Vector3 pos;
        float startTime;
        float volume;
        float pitch;
        float playLength;
        int playTimes;
        float playInterval;
    };

    virtual float master() const = 0;
    void Start() override;
    void Update() override;

    AudioSource& TakeSource3D();
    bool StepActive(ActiveInfo& sound, float now);
    void Request(const PlaySoundInfo& request);
    bool TryPlay(const PlaySoundInfo& request);

    Handle<AudioSource> _audio;
    Handle<AudioSource> _audio3D;  // the template
    Handle<GameObject> _cameraObj;
    std::deque<Handle<AudioSource>> _freeSource3Ds;
    std::deque<ActiveInfo> _activeSource3Ds;
    std::deque<PlaySoundInfo> _playSound;
};

}  // namespace kavrix
