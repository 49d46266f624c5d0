// Opens addresses with a program of the desktop. The address is that program's one argument: no shell ever reads it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/base/frame_hook.h"
#include "engine/device/url_opener.h"

namespace kavrix {

class BrowserOpener : public UrlOpener {
public:
    // With an empty `program` nothing is started.
    explicit BrowserOpener(std::string program) : _program(std::move(program)) {}

    // Addresses come from servers, so only web, mail and store addresses are opened; never a file. Failures are
    // warnings.
    void Open(const std::string& address) override;

private:
    void ReapEnded();

    std::string _program;
    std::vector<pid_t> _running;
    FrameHook _hook{FramePhase::Messages, "BrowserOpener", [this] { ReapEnded(); }};
};

}  // namespace kavrix
