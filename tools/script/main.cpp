/*
 * Takes the first argument as the Lua file and hands it, with the arguments after it, to
 * RunScript. An exception becomes one line on the standard error stream and a failing status.
 */
#include <cstdlib>
#include <iostream>

#include "script/script_driver.h"

namespace {

constexpr std::string_view kUsage = R"(Usage: kavrix-script FILE.lua [ARG...]

Runs FILE as a coroutine in an engine with no window and every class bound. coroutine.yield() waits one frame, `arg`
holds the arguments, and `require` finds modules beside FILE. print goes to the standard output and the log to the
standard error stream. The exit status is 1 after a Lua error.
)";

}  // namespace

int main(int argc, char** argv) {
    const std::string_view file = argc > 1 ? argv[1] : "";
    if (file == "--help") return std::cout << kUsage, EXIT_SUCCESS;
    try {
        // A bare call stops here, so argv + 2 below lies at most at argv + argc.
        if (file.empty() || file.starts_with('-')) throw std::invalid_argument("name a Lua file; try --help");
        kavrix::RunScript(file, {argv + 2, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "kavrix-script: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
