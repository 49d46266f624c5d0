/*
 * Turns the arguments into ClientOptions in one pass from left to right, then checks and completes
 * them. Each flag's handler fetches its own value, which also moves the loop forward. A repeated
 * flag overwrites the earlier one. Errors leave as std::invalid_argument with a text for the user.
 */
#include "desktop/command_line.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/base/bitmap.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDataDirectory() {
    // A relative XDG_DATA_HOME is passed over, as is an empty one, and HOME is tried next.
    if (const char* base = std::getenv("XDG_DATA_HOME"); base && *base == '/') return fs::path(base) / "kavrix";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/kavrix";
    throw std::invalid_argument("there is no home folder; give --data");
}

void SetSize(ClientOptions& options, std::string_view size) {
    const std::vector<std::string> sides = Split(size, 'x');
    const auto side = [&](std::size_t index) {
        // A text without exactly two sides counts as 0 pixels, as does a side that is no number,
        // so one range check catches them all: "1280" and "1280xabc" both throw.
        const int pixels = sides.size() == 2 ? ParseInteger(sides[index]).value_or(0) : 0;
        if (pixels >= 1 && pixels <= Bitmap::kLargestSide) return pixels;
        throw std::invalid_argument(Format("--size needs WxH, each from 1 to {0}", Bitmap::kLargestSide));
    };
    options.width = side(0);
    options.height = side(1);
}

}  // namespace

std::optional<ClientOptions> ParseCommandLine(std::span<const char* const> arguments) {
    ClientOptions options{.browser = "xdg-open"};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string flag = arguments[i];
        const auto value = [&] {
            // The increment steps onto the value, and the loop's own then steps past it. The end
            // is tested before the element is read; an empty value counts as missing.
            if (++i == arguments.size() || !*arguments[i]) throw std::invalid_argument(flag + " needs a value");
            return arguments[i];
        };
        // Returns at once, so nothing after it is checked and --app is not required; a bad
        // argument before it still throws.
        if (flag == "--help") return std::nullopt;
        if (flag == "--app") {
            // Made absolute now, so that a later change of the working directory does not move it.
            options.appDirectory = fs::absolute(value());
        } else if (flag == "--data") {
            options.dataDirectory = fs::absolute(value());
        } else if (flag == "--size") {
            SetSize(options, value());
        } else {
            throw std::invalid_argument("unknown argument '" + flag + "'; try --help");
        }
    }
    if (options.appDirectory.empty()) throw std::invalid_argument("--app is needed; try --help");
    // The environment is consulted only without --data, so a missing HOME does no harm when the
    // folder is given.
    if (options.dataDirectory.empty()) options.dataDirectory = DefaultDataDirectory();
    return options;
}

}  // namespace kavrix
