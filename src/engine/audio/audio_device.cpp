/*
 * Picks the device that sounds play on, falling back to the silent one both in Current and in
 * OpenDefault, so that callers need no check for null.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/openal_device.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/base/engine_log.h"
#include "engine/base/service.h"

namespace kavrix {

AudioDevice& AudioDevice::Current() { return *ServiceOr<AudioDevice, SilentAudioDevice>(); }

std::shared_ptr<AudioDevice> AudioDevice::OpenDefault() {
    if (auto card = OpenAlDevice::OpenSoundCard()) return card;
    EngineLog::Info("There is no sound card: the run is silent.");
    return std::make_shared<SilentAudioDevice>();
}

}  // namespace kavrix
