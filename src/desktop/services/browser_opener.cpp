/*
 * Starts the desktop's browser for an address and later collects the ended child process. Open
 * checks the scheme, normalises the address, spawns the program and remembers its process id in
 * _running; the frame hook calls ReapEnded, which drops the ids of ended children. Neither waits
 * for the browser, so a frame is not held up.
 */
#include "desktop/services/browser_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/web/url.h"

namespace kavrix {
namespace {

bool MayOpen(std::string_view address) {
    constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:", "market://"};
    return std::ranges::any_of(kSchemes, [&](auto scheme) { return StartsWithIgnoreCase(address, scheme); });
}

// The address itself stays out of the log: its query may hold a token.
void Warn(std::string_view reason) { EngineLog::Warning(Format("An address was not opened: {0}", reason)); }

}  // namespace

void BrowserOpener::Open(const std::string& address) {
    if (!MayOpen(address)) return Warn("it is no web, mail or store address");
    if (_program.empty()) return Warn("this run has no browser");

    std::string argument = NormalizeUri(address);
    char* const arguments[] = {_program.data(), argument.data(), nullptr};
    // A browser outlives the client and must not keep its sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Closes every descriptor from 3 up in the child, leaving it only standard input, output and
    // error.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, _program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return Warn(Format("{0}: {1}", _program, std::strerror(error)));
    _running.push_back(child);
}

void BrowserOpener::ReapEnded() {
    std::erase_if(_running, [this](pid_t child) {
        int status = 0;
        // WNOHANG returns 0 while the child still runs, so its id stays for a later frame. Without
        // this call ended children would remain as zombies.
        if (waitpid(child, &status, WNOHANG) == 0) return false;
        if (status != 0) Warn(_program + " failed");
        return true;
    });
}

}  // namespace kavrix
