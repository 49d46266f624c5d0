// Connects the platform's services to the game: where they find their servers, and which of their events go to the
// scripts. The engine hub calls each function once.
#pragma once

namespace kavrix {

// Reports the start to the install-attribution service, and asks it which advertisement led here.
void StartAttribution();

void ConnectPlatformServices();

}  // namespace kavrix
