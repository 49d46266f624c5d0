/*
 * Describes part of the voice engine by name: its base type, the two completion events and the
 * microphone level.
 */
#include "engine/device/voice_engine.h"

#include "engine/reflect/type.h"

namespace kavrix {

void VoiceEngine::Describe(Type<VoiceEngine>& type) {
    type.Extends<Object>()
        .Field("joinRoomComplete", &VoiceEngine::joinRoomComplete, Script)
        .Field("quitRoomComplete", &VoiceEngine::quitRoomComplete, Script)
        .Method("GetMicLevel", &VoiceEngine::GetMicLevel);
}

}  // namespace kavrix
