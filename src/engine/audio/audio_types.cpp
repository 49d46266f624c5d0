/*
 * Names the audio types and their enum in the registry, then adds the importers of sound files, so
 * that one call with a registry sets up both.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/type.h"

namespace kavrix {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip>("Engine.AudioClip")
        .Add<AudioListener>("Engine.AudioListener")
        .Add<AudioSource>("Engine.AudioSource")
        .AddEnum<AudioRolloffMode>("Engine.AudioRolloffMode", {{"Logarithmic", AudioRolloffMode::Logarithmic},
                                                               {"Linear", AudioRolloffMode::Linear}});
    AudioClip::AddImporters();
}

}  // namespace kavrix
