/*
 * Keeps the run's volume and pause together with the enabled listeners, and turns world points
 * into the space of the one that hears. AudioSource reads all of this when it works out its voice
 * settings.
 */
#include "engine/audio/audio_listener.h"

#include "engine/reflect/type.h"

namespace kavrix {
namespace {

struct Hearing {
    std::vector<Handle<AudioListener>> listeners;  // in the order of their enabling
    float volume = 1;
    bool pause = false;
};

}  // namespace

float AudioListener::volume() { return PerRun<Hearing>().volume; }
void AudioListener::SetVolume(float volume) { PerRun<Hearing>().volume = Mathf::Clamp01(volume); }
bool AudioListener::pause() { return PerRun<Hearing>().pause; }
void AudioListener::SetPause(bool pause) { PerRun<Hearing>().pause = pause; }

Vector3 AudioListener::Locate(const Vector3& point) {
    const auto& listeners = PerRun<Hearing>().listeners;
    if (listeners.empty()) return point;
    const Transform& ears = listeners.back()->transform();
    // Only position and rotation are undone, so a scaled listener still gets distances in world
    // units.
    return ears.InverseTransformDirection(point - ears.position());
}

void AudioListener::OnEnable() { PerRun<Hearing>().listeners.emplace_back(this); }
// Removing the last one hands the hearing back to the one enabled before it.
void AudioListener::OnDisable() { std::erase(PerRun<Hearing>().listeners, Handle(this)); }

void AudioListener::Describe(Type<AudioListener>& type) {
    type.Extends<Behaviour>().StaticProperty("volume", &volume, &SetVolume).StaticProperty("pause", &pause, &SetPause);
}

}  // namespace kavrix
