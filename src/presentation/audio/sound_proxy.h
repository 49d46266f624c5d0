// The players of sound effects and of voice lines: components of the start scene that live for the run. They differ
// only in having a main instance and a master volume each.
#pragma once

#include "engine/base/per_run.h"
#include "presentation/audio/sound_player.h"
#include "presentation/audio/stored_volume.h"

namespace kavrix {

template <class Player, const char* kPrefKey>
class SoundChannel : public SoundPlayer {
public:
    static Handle<Player> main() { return PerRun<Shared>().main; }
    // Sounds that are playing keep their volume.
    static float masterVolume() { return PerRun<Shared>().volume.Get(); }
    static void SetMasterVolume(float volume) { PerRun<Shared>().volume.Set(volume); }
    static void Save(float newVolume) { PerRun<Shared>().volume.Save(newVolume); }

private:
    struct Shared {
        Handle<Player> main;
        StoredVolume volume{kPrefKey};
    };

    float master() const override { return masterVolume(); }
    void Awake() override {
        if (_isMain) PerRun<Shared>().main = static_cast<Player&>(*this);
        SoundPlayer::Awake();
    }
};

inline constexpr char CPrefKey_SoundVolume[] = "SoundVolume";
inline constexpr char CPrefKey_VoiceVolume[] = "VoiceVolume";

class SoundProxy : public SoundChannel<SoundProxy, CPrefKey_SoundVolume> {};
class VoiceProxy : public SoundChannel<VoiceProxy, CPrefKey_VoiceVolume> {};

}  // namespace kavrix
