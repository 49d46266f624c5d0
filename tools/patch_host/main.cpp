#include <filesystem>
#include <optional>
#include <span>

#include "common/serving.h"
#include "patch_host/patch_host.h"

namespace {

using namespace kavrix;

constexpr std::string_view kUsage = R"(Usage: kavrix-sample-host [--port PORT] FOLDER

Serves the files of FOLDER on loopback until it is interrupted. Its first line of output is "listening on port PORT".

  --port PORT   the port to listen on; 0, the default, takes a free one
)";

struct Options {
    std::filesystem::path folder;
    int port = 0;
};

// Nothing when the user asked for help.
std::optional<Options> ParseOptions(std::span<char*> args) {
    Options options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string argument = args[i];
        if (argument == "--help") return std::nullopt;
        if (argument == "--port") {
            options.port = ParsePort(++i < args.size() ? args[i] : "");
        } else if (argument.starts_with('-') || !options.folder.empty()) {
            throw std::invalid_argument("unknown argument '" + argument + "'; try --help");
        } else {
            options.folder = argument;
        }
    }
    if (!std::filesystem::is_directory(options.folder))
        throw std::invalid_argument("FOLDER must be a folder; try --help");
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    return ServeUntilInterrupted("kavrix-sample-host", kUsage, {argv, argv + argc}, ParseOptions,
                                 [](const Options& options) { return PatchHost(options.folder, options.port); });
}
