/*
 * Joins OpenAL contexts to the AudioDevice interface. The sound card's device has a thread that
 * feeds the streams, pausing 15 milliseconds between rounds, while the loopback device has none
 * and feeds them inside Mix. A request that the context turns down gets a silent voice instead.
 */
#include "engine/audio/openal_device.h"

#include <AL/alext.h>

#include "engine/audio/openal_context.h"
#include "engine/audio/silent_audio_device.h"

namespace kavrix {
namespace {

constexpr auto kFeedInterval = std::chrono::milliseconds(15);
constexpr int kMixSlice = 1024;  // frames; far less than a stream has queued

template <class Function>
Function Extension(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

std::shared_ptr<OpenAlContext> OpenLoopback() {
    // Pairs of a key and a value, closed by 0. Stereo floats are what Mix sizes its vector for.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 LoopbackAudioDevice::kFrequency,
                                 0};
    const auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    auto context = OpenAlContext::Open(open ? open(nullptr) : nullptr, attributes);
    if (!context) throw std::runtime_error("OpenAL offers no loopback device");
    return context;
}

}  // namespace

std::shared_ptr<OpenAlDevice> OpenAlDevice::OpenSoundCard() {
    const auto context = OpenAlContext::Open(alcOpenDevice(nullptr), nullptr);
    if (!context) return nullptr;
    auto device = std::make_shared<OpenAlDevice>(context);
    // The thread shares the context, not the device, which could otherwise never be destroyed.
    // Destroying the device stops and joins the thread, which first ends its current feed or
    // sleep.
    device->_feeder = std::jthread([context](std::stop_token stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(kFeedInterval)) context->FeedStreams();
    });
    return device;
}

std::unique_ptr<AudioVoice> OpenAlDevice::Play(const VoiceRequest& request) {
    std::unique_ptr<AudioVoice> voice = _context->Play(request);
    // The silent voice keeps nothing of the temporary device that made it.
    return voice ? std::move(voice) : SilentAudioDevice().Play(request);
}

LoopbackAudioDevice::LoopbackAudioDevice() : OpenAlDevice(OpenLoopback()) {}

std::vector<float> LoopbackAudioDevice::Mix(int frames) {
    const auto render = Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    std::vector<float> mix(2 * static_cast<std::size_t>(std::max(frames, 0)));
    // Mix(2500) renders slices of 1024, 1024 and 452 frames, with the streams fed before each.
    for (int done = 0; done < frames; done += kMixSlice) {
        context().FeedStreams();
        render(context().device(), &mix[2 * static_cast<std::size_t>(done)], std::min(kMixSlice, frames - done));
    }
    return mix;
}

}  // namespace kavrix
