#include "engine/device/native_messages.h"

#include <vector>

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/base/frame_hook.h"
#include "engine/base/per_run.h"
#include "engine/scene/game_object.h"

namespace kavrix {
namespace {

struct Mailbox {
    // What is posted meanwhile waits for the next frame, so that an exchange of answers cannot hold up this one.
    void Deliver() {
        for (const auto& delivery : std::exchange(pending, {})) Guarded("native message", delivery);
    }

    std::vector<std::function<void()>> pending;
    FrameHook hook{FramePhase::Messages, "NativeMessages", [this] { Deliver(); }};
};

}  // namespace

void NativeMessages::Send(std::string objectName, std::string method, std::string text) {
    Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        const auto receiver = GameObject::Find(objectName);
        if (receiver && receiver->SendMessage(method, text)) return;
        EngineLog::Warning(Format("A native message for {0}.{1} has no receiver", objectName, method));
    });
}

void NativeMessages::Post(std::function<void()> delivery) { PerRun<Mailbox>().pending.push_back(std::move(delivery)); }

}  // namespace kavrix
