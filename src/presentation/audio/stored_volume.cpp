/*
 * Reads the stored volume on the first `Get` and answers from memory afterwards, while `Save`
 * writes to both.
 */
#include "presentation/audio/stored_volume.h"

#include <utility>

#include "engine/device/preferences.h"

namespace kavrix {
namespace {

// NaN gives the lower bound.
float Bounded(float volume) {
    return volume > StoredVolume::CMinVolume ? std::min(volume, StoredVolume::CMaxVoulume) : StoredVolume::CMinVolume;
}

}  // namespace

float StoredVolume::Get() {
    if (!std::exchange(_loaded, true)) _volume = Bounded(Preferences::GetFloat(_key, _volume));
    return _volume;
}

bool StoredVolume::Set(float volume) {
    volume = Bounded(volume);
    if (volume == Get()) return false;
    Save(volume);
    return true;
}

void StoredVolume::Save(float volume) {
    // Marks the value as loaded, or the first `Get` after this would replace it with a bounded one
    // from the store.
    _loaded = true;
    _volume = volume;
    Preferences::SetFloat(_key, volume);
}

}  // namespace kavrix
