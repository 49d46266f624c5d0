// The way back from native code. Whatever is posted runs in FramePhase::Messages of a later frame, in order, and never
// inside the call that caused it. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace kavrix {

class NativeMessages {
public:
    // Calls `method` with `text` on the components of the active scene object of that name. When there is no such
    // receiver, the text is dropped with a warning that does not repeat it.
    static void Send(std::string objectName, std::string method, std::string text);

    // For a device that answers through events. Each delivery is an error boundary.
    static void Post(std::function<void()> delivery);
};

}  // namespace kavrix
