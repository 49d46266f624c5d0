// An open OpenAL device with what is loaded into it, and the voices that play on it. The voices share it with the
// OpenAlDevice, so it closes after the last of them. Private to the OpenAL device.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <mutex>
#include <vector>

#include "engine/audio/audio_device.h"

namespace kavrix {

class OpenAlStream;

class OpenAlContext : public std::enable_shared_from_this<OpenAlContext> {
public:
    // Takes `device` over. Null when that is null or cannot be used.
    static std::shared_ptr<OpenAlContext> Open(ALCdevice* device, const ALCint* attributes);

    OpenAlContext(ALCdevice& device, ALCcontext& context) : _device(&device), _context(&context) {}
    ~OpenAlContext();

    ALCdevice* device() const { return _device; }
    // Comes before calls to OpenAL, which go to the process's current context.
    void Use() const;

    // Null when the device has no room for the sound.
    std::unique_ptr<AudioVoice> Play(const VoiceRequest& request);
    // Decodes what the streams need next. Any one thread may call it.
    void FeedStreams();

private:
    ALuint BufferOf(const std::shared_ptr<const SoundData>& sound);

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::weak_ptr<const SoundData>, ALuint, std::owner_less<>> _buffers;
    std::shared_ptr<void> _voiceToken = std::make_shared<int>();  // each voice holds a copy

    std::mutex _streamsMutex;
    std::vector<std::weak_ptr<OpenAlStream>> _streams;
};

}  // namespace kavrix
