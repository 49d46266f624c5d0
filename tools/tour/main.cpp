/*
 * Drives a Player through the stops of the tour and saves a numbered picture after each. A stop
 * that throws has the log printed and the screen saved as failed.png, and the exception goes on to
 * main with the stop's name added. The application is ended only after the last stop, and main
 * turns whatever was thrown into a message and status 1.
 */
#include <iostream>

#include "engine/base/format.h"
#include "tour/tour.h"

namespace {

using namespace kavrix;
using namespace kavrix::tour;
namespace fs = std::filesystem;

constexpr std::string_view kUsage = R"(Usage: kavrix-tour APP DATA PICTURES

Plays the sample game in the application folder APP without a display, and writes a picture of each screen into the
folder PICTURES. DATA is an empty data folder, and the sample's servers must be running: ./run --tour sees to all that.
Fails if the tour does not reach its end, or if an error is logged.
)";

void Walk(Player& player, const fs::path& pictures) {
    player.ForbidErrors();
    int number = 0;
    for (const Stop& stop : Stops()) {
        // The number rises before it is used: the first stop, "title", gives 01-title.png.
        const fs::path picture = pictures / Format("{0:D2}-{1}.png", ++number, stop.name);
        try {
            stop.reach(player);
            player.Step();
        } catch (const std::exception& error) {
            player.PrintLog();
            player.SavePicture(pictures / "failed.png");
            throw std::runtime_error(Format("on the way to {0}: {1}", stop.name, error.what()));
        }
        player.SavePicture(picture);
        std::cout << picture.string() << std::endl;
    }
    // Ending can log errors too. No picture is taken here, since End has already destroyed the
    // client.
    try {
        player.End();
    } catch (const std::exception& error) {
        player.PrintLog();
        throw std::runtime_error(Format("at the end: {0}", error.what()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 2 && std::string_view(argv[1]) == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (argc != 4) throw std::invalid_argument("three folders are needed; try --help");
        Player player({.appDirectory = argv[1], .dataDirectory = argv[2], .display = ClientDisplay::Offscreen});
        Walk(player, argv[3]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kavrix-tour: " << error.what() << '\n';
        return 1;
    }
}
