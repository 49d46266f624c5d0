// The sample's road from its title to the login screen, which the benchmarks of the running game begin with.
#pragma once

#include "tour/player.h"

namespace kavrix::bench {

// From here on an error in the log fails the run. A first start answers the question whether to download.
inline void StartToLogin(tour::Player& player, bool mustDownload) {
    player.ForbidErrors();
    player.Tap("WndForm_LunchGame/Start");
    if (mustDownload) player.Tap("DownloadCheck/Confirm");
    player.WaitFor("WndForm_LoginGame/Login");
}

}  // namespace kavrix::bench
