/*
 * Turns the command line into ServerOptions and leaves the rest to ServeUntilInterrupted, which is
 * given the usage text, the parser and a function that starts a GameServer with fresh sample
 * rules.
 */
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/serving.h"
#include "game_server/game_server.h"
#include "game_server/sample_rules.h"

namespace {

using namespace kavrix::server;

constexpr std::string_view kUsage = R"(Usage: kavrix-sample-server [--port PORT] [--ipv6] [--websocket]

Serves the sample game on loopback until it is interrupted. Its first line of output is "listening on port PORT".

  --port PORT   the port to listen on; 0, the default, takes a free one
  --ipv6        listen on ::1 in place of 127.0.0.1
  --websocket   speak WebSocket in place of plain TCP
)";

// Nothing when the user asked for help.
std::optional<ServerOptions> ParseOptions(std::span<char*> args) {
    ServerOptions options;
    // Starts at 1 to pass over the program's name. When a flag is repeated, the later one wins.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string flag = args[i];
        // Returns at once: what follows `--help` is not looked at, while an unknown argument
        // before it still throws.
        if (flag == "--help") return std::nullopt;
        if (flag == "--port") {
            // Moves on to the value, so the loop does not take it for a flag. A `--port` at the
            // very end passes an empty text instead of reading beyond the arguments.
            options.port = kavrix::ParsePort(++i < args.size() ? args[i] : "");
        } else if (flag == "--ipv6") {
            options.ipv6 = true;
        } else if (flag == "--websocket") {
            options.webSocket = true;
        } else {
            throw std::invalid_argument("unknown argument '" + flag + "'; try --help");
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    // A GameServer can be neither copied nor moved, so the lambda has to return it as a temporary,
    // which is built in place.
    return kavrix::ServeUntilInterrupted(
        "kavrix-sample-server", kUsage, {argv, argv + argc}, ParseOptions,
        [](const ServerOptions& options) { return GameServer(MakeSampleRules(), options); });
}
