/*
 * Checks the command line and hands the one folder to the art generator. An exception thrown on
 * the way becomes a message on stderr and exit code 1.
 */
#include <iostream>

#include "sample_art/subjects.h"

namespace {

constexpr std::string_view kUsage = R"(Usage: kavrix-sample-art DIR

Generates the sample game's pictures, sounds and fonts into DIR, a source folder to give kavrix-pack after sample/.
)";

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string_view argument = argc == 2 ? argv[1] : "";
        if (argument == "--help") {
            std::cout << kUsage;
            return 0;
        }
        // A leading dash is refused, so a mistyped option is not taken for a folder name.
        if (argument.empty() || argument.starts_with('-')) throw std::invalid_argument("give one folder; try --help");
        kavrix::art::MakeSampleArt(kavrix::art::ArtFolder(argument));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kavrix-sample-art: " << error.what() << '\n';
        return 1;
    }
}
