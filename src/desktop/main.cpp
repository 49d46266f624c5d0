/*
 * Turns the command line into client options and runs the client; without options it prints the
 * usage, and an exception becomes a message and a failing exit status.
 */
#include <cstdlib>
#include <iostream>

#include "desktop/command_line.h"

int main(int argc, char** argv) {
    try {
        if (const auto options = kavrix::ParseCommandLine({argv + 1, argv + argc})) {
            kavrix::RunClient(*options);
        } else {
            std::cout << kavrix::kClientUsage;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "kavrix: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
