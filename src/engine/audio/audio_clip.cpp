/*
 * Reports a sound's figures from its SoundData and registers the importers that turn .wav and .ogg
 * files into clips. A clip without data reports zeros.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/asset_importers.h"
#include "engine/audio/sound_data.h"
#include "engine/reflect/type.h"
#include "engine/render/living.h"

namespace kavrix {

float AudioClip::length() const { return _data ? static_cast<float>(_data->format.length()) : 0; }
// Counts frames, not single values: one second of stereo at 48000 Hz gives 48000, not 96000.
int AudioClip::samples() const { return _data ? static_cast<int>(_data->format.frames) : 0; }
int AudioClip::channels() const { return _data ? _data->format.channels : 0; }
int AudioClip::frequency() const { return _data ? _data->format.frequency : 0; }

std::vector<std::shared_ptr<AudioClip>> AudioClip::All() { return AllLiving<AudioClip>(); }

void AudioClip::AddImporters() {
    for (const char* extension : {".wav", ".ogg"}) {
        AssetImporters::Add(extension, [](AssetFile& file) -> AssetImporters::Finish {
            // The capture is evaluated while the importer itself runs, so the sound is read there
            // and the returned half only makes the clip. The bytes are moved out of `file`.
            return [data = SoundData::FromFile(std::move(file.bytes))](const AssetFile&, AssetResolver&) {
                return AssetList{std::make_shared<AudioClip>(data)};
            };
        });
    }
}

void AudioClip::Describe(Type<AudioClip>& type) {
    type.Extends<Asset>()
        .Property("length", &AudioClip::length)
        .Property("samples", &AudioClip::samples)
        .Property("channels", &AudioClip::channels)
        .Property("frequency", &AudioClip::frequency);
}

}  // namespace kavrix
