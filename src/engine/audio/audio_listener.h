// The ears, usually on the main camera. Of several, the one that was enabled last hears; without any, positional
// sounds are heard from the world's origin.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class AudioListener : public Behaviour {
public:
    // Of everything that plays, 0 to 1.
    static float volume();
    static void SetVolume(float volume);
    // Holds everything that plays.
    static bool pause();
    static void SetPause(bool pause);

    // A point of the world in the space of whoever hears, without scale.
    static Vector3 Locate(const Vector3& point);

    static void Describe(Type<AudioListener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kavrix
