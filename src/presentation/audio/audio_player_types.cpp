#include "presentation/audio/audio_player_types.h"

#include "engine/reflect/type.h"
#include "presentation/audio/music_proxy.h"
#include "presentation/audio/sound_proxy.h"

namespace kavrix {
namespace {

template <class Player>
void DescribeChannel(Type<Player>& type) {
    type.template Extends<SoundPlayer>()
        .StaticProperty("main", &Player::main)
        .StaticProperty("masterVolume", &Player::masterVolume, &Player::SetMasterVolume)
        .Static("Save", &Player::Save);
}

}  // namespace

void RegisterAudioPlayerTypes(TypeRegistry& types) {
    types.Add<MusicProxy>("MusicProxy")
        .Add<MusicTrigger>("MusicTrigger")
        .Add<SoundPlayer>("SoundPlayer")
        .Add<SoundProxy>("SoundProxy", DescribeChannel<SoundProxy>)
        .Add<VoiceProxy>("VoiceProxy", DescribeChannel<VoiceProxy>);
}

}  // namespace kavrix
